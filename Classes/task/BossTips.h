#pragma once

#include <string>

#include "LayoutOwner.h"
#include "CCBReader/CCSpriteLoader.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCLabelTTF;
}

// The task page's panel about the current chapter's boss: its name, its head and the special
// reward it drops. It remembers the chapter it describes, so the page refills it only when the
// chapter changes.
class BossTips : public LayoutOwner<BossTips, engine::CCSprite> {
public:
    static BossTips* create();

    bool init() override;

    void setBossInfo(const std::string& name, const std::string& reward, const std::string& headImage, int chapterId);
    bool isForChapter(int chapterId) const { return m_nChapterId == chapterId; }
    std::string getRewardText() const;
    engine::CCLabelTTF* getNameLabel() const { return m_pName; }

private:
    BossTips();

    engine::CCLabelTTF* m_pBonus = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCSprite* m_pHeadPic = nullptr;
    CCAsynImageLoader m_imageLoader;
    int m_nChapterId = 0;
};

// Scene-file class "BossTips".
class BossTipsLoader : public engine::extension::CCSpriteLoader {
public:
    CCB_LOADER_FACTORY(BossTipsLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override { return BossTips::create(); }
};
