#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One opponent of the arena page: avatar over the card frame of its star, name, level, rank, what
// a victory wins, and the challenge button. The player's own row hides the winnings.
class ArenaRoleItem : public LayoutOwner<ArenaRoleItem, CCTableViewItem> {
public:
    ArenaRoleItem();
    static const int kStarFrameTag = 1000;

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void refresh();

private:
    void showAvatar(int heroId);
    void onClickChallengeBtn(engine::CCObject* sender);
    // The use-item dialog's confirmation: spends one challenge item.
    void useChallengeItem(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    engine::CCLabelTTF* m_pLabelWinExp = nullptr;
    engine::CCLabelTTF* m_pLabelWinMoney = nullptr;
    engine::CCSprite* m_pSpriteHead = nullptr;
    engine::CCNode* m_pWinInfo = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};
