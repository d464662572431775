#pragma once

#include "BasePage.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The page of a role level that rose: the new level, the old and new values of five attributes
// and, below level 10, the levels left to it. The scene manager pushes it after the next switch
// once a level-up is pending; any touch or the close button takes it away, and its end opens the
// new-function dialog (notification 1308).
class LevelUp : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/level_up.ccbi"; }
    static constexpr int kMilestoneLevel = 10;

    static LevelUp* create() { return BasePage::create<LevelUp>(); }
    // The registry's factory of "leveluppage"; null when the page cannot be made.
    static engine::CCScene* scene();
    static void setLevelUpPending(bool pending);
    static bool isLevelUpPending();
    ~LevelUp() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void completedAnimationSequenceNamed(const char* name) override;

    engine::CCNode* getLevelNode() const { return m_pLevelNode; }
    engine::CCNode* getAttackRow() const { return m_pAttackNode; }
    engine::CCNode* getDefenseRow() const { return m_pDefenseNode; }
    engine::CCNode* getEnergyRow() const { return m_pEnergyNode; }
    engine::CCNode* getPhysicalRow() const { return m_pPhysicalNode; }
    engine::CCNode* getLineupRow() const { return m_pLineupNode; }
    engine::CCLabelTTF* getLevelTips() const { return m_pLevelTips; }
    engine::CCMenuItem* getCloseBtn() const { return m_pCloseBtn; }
    engine::CCMenuItem* getShareBtn() const { return m_pShareBtn; }

private:
    friend class ListPageSupport;
    LevelUp();

    bool onLoaded() override;
    engine::CCNode* readLayout(const char* layout) override;

    // Old value in child 3, new in child 5; an attribute that does not grow gets the blue arrow (child 4).
    static void setAttributeRow(engine::CCNode* row, int oldValue, int newValue);
    void fillAttributes(int level);
    void showLevelNumber(int level);
    void showMilestoneTips(int level);
    void arrangeButtons();
    void onClose(engine::CCObject* sender);
    void onSendWeibo(engine::CCObject* sender);

    engine::CCNode* m_pLevelNode = nullptr;
    engine::CCNode* m_pLevelRef = nullptr;
    engine::CCNode* m_pAttackNode = nullptr;
    engine::CCNode* m_pDefenseNode = nullptr;
    engine::CCNode* m_pEnergyNode = nullptr;
    engine::CCNode* m_pPhysicalNode = nullptr;
    engine::CCNode* m_pLineupNode = nullptr;
    engine::CCLabelTTF* m_pComment = nullptr;
    engine::CCNode* m_pBacklight = nullptr;
    engine::CCLabelTTF* m_pLevelTips = nullptr;
    engine::CCMenuItem* m_pCloseBtn = nullptr;
    engine::CCMenuItem* m_pShareBtn = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
};
