#pragma once

#include "LayoutOwner.h"
#include "base_nodes/CCNode.h"
#include "tools/CCAsynImageLoader.h"

class SevenGiftInfo;
struct SevenDayGiftCfg;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// The picture of one day of the seven-day gifts: the day's title, the gift's picture and summary,
// and the stamp (overdue, received) or the cover of a day not open yet.
class SevendayAwardCell : public LayoutOwner<SevendayAwardCell, engine::CCNode> {
public:
    static const int kAvatarTag = 1001, kAvatarFrameTag = 1000;

    static SevendayAwardCell* create();

    bool init() override;
    // A null gift hides the stamp and the cover and keeps the rest.
    void setGift(const SevenGiftInfo* gift, int day);

    engine::CCSprite* getStatus() const { return m_pSpriteStatus; }
    engine::CCSprite* getMask() const { return m_pSpriteMask; }
    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }

private:
    SevendayAwardCell();
    void loadAvatar(const SevenDayGiftCfg& row);

    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteStatus = nullptr;
    engine::CCSprite* m_pSpriteMask = nullptr;
    CCAsynImageLoader m_imageLoader;
};
