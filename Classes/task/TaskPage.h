#pragma once

#include <cstdint>
#include <string>

#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "ObserverProtocol.h"
#include "cocoa/CCGeometry.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

class BossTips;
class TaskChapterBoss;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The page of the campaign's current task: its name, description, map, progress, difficulty stars,
// energy cost and rewards, the player's numbers and the execute button, which asks the server to
// execute the task once. The page checks the bag and the energy before it sends, and refreshes on
// every reply.
class TaskPage : public engine::CCLayer,
                 public ObserverProtocol,
                 public engine::extension::CCBMemberVariableAssigner,
                 public engine::extension::CCBSelectorResolver,
                 public engine::extension::CCBAnimationManagerDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/task.ccbi"; }
    static const char* diskLayoutFile() { return "ui_ccb/task_rotating_disk.ccbi"; }
    // What an execution brought besides its fixed rewards.
    enum BonusKind { kBonusExp = 0, kBonusMoney = 1, kBonusBox = 2, kBonusNothing = 3 };
    // Tags of the floating text along the playback: the three bars, then the money.
    static const int kMoneyTextTag = 14;
    // Children of the task information node.
    static const int kProgressBarTag = 1, kProgressTag = 2, kExpBarTag = 3, kExpTag = 4, kEnergyBarTag = 5,
                     kEnergyTag = 6, kCostTag = 7, kExpRewardTag = 8, kMoneyRewardTag = 9;
    // Children of the player information node.
    static const int kLevelTag = 8, kNameTag = 9, kGoldTag = 10, kMoneyTag = 11;
    static const int kFullBagCode = 10001;

    // The snapshot of the current task and of the last execution that the page shows.
    struct TaskCacheData {
        int progress = 0;
        int exp = 0, maxExp = 0;
        int cost = 0, expReward = 0, moneyReward = 0;
        int addExp = 0, equipExp = 0, addMoney = 0, equipMoney = 0;
        int bonusKind = 0;
        uint32_t dropCardType = 0, dropCardId = 0, dropItemId = 0;
        std::string dropImage;
        bool taskComplete = false;
        void reset() { *this = TaskCacheData(); }
    };

    static TaskPage* create();
    static engine::CCScene* scene();
    ~TaskPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    void onExecuteClicked(engine::CCObject* sender);
    void onChapterClicked(engine::CCObject* sender);

    // Sets the text of a node's label child and shows it.
    static void setTextOnNode(engine::CCNode* node, int tag, const std::string& text);
    const TaskCacheData& getTaskCache() const { return m_cache; }
    engine::CCMenuItem* getExecuteBtn() const { return m_pExecuteBtn; }
    BossTips* getBossTips() const { return m_pBossTips; }
    TaskChapterBoss* getBossConversation() const { return m_pBossConversation; }
    bool isLiveStats() const { return m_bLiveStats; }
    engine::CCNode* getDiskHolder() const { return m_pRotatingDisk; }
    engine::CCLabelTTF* getFloatingText() const { return m_pTxtAction; }

    // The disk's sequence has played: the page goes on with the bars, or waits for the award scene.
    void completedAnimationSequenceNamed(const char* name) override;

private:
    TaskPage() = default;

    bool hasRequiredMembers() const;
    void setUpBars();
    void refreshUserInfo();
    void refreshTaskCache();
    void refreshTaskTexts();
    void refreshCostTexts();
    void refreshMapImages(int mapId);
    void refreshDifficultyStars();
    void refreshBossTips();
    void showBossConversation();
    void onBossConversationEvent(engine::CCObject* event);
    void setControlsEnabled(bool on);
    void showBars(bool animated);
    void showProgressBar(bool animated);
    void showExpBar(bool animated);
    void showEnergyBar(bool animated);
    void setBar(int tag, int value, int total, const std::string& text, bool animated);
    void onExecuteSucceeded();
    // The playback of an execution: map shake, bonus disk, the bars with their floating texts, money.
    void setUpRotatingDisk();
    void playMapShake();
    void endMapShake();
    void showDisk();
    void hideDisk();
    void afterDisk();
    void showFloatingText(const std::string& text, int tag, float y);
    void onFloatingTextShown();
    void endPlayback();
    float barHeight(int tag) const;
    void goOnAfterEvaluation();
    void startLight();
    void startArrow();
    void blinkRootLabel(int tag);

    BossTips* m_pBossTips = nullptr;
    TaskChapterBoss* m_pBossConversation = nullptr;
    engine::CCNode* m_pTaskInfoNode = nullptr;
    engine::CCNode* m_pUserInfoNode = nullptr;
    engine::CCNode* m_pRotatingDisk = nullptr;
    engine::CCMenuItem* m_pExecuteBtn = nullptr;
    engine::CCSprite* m_pMapBg = nullptr;
    engine::CCSprite* m_pMapName = nullptr;
    engine::CCLabelTTF* m_pTitle = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
    engine::CCLabelTTF* m_pChapter = nullptr;
    engine::CCLabelTTF* m_pTxtAction = nullptr;
    engine::CCNode* m_pRoundNode = nullptr;
    engine::CCNode* m_pCurDifficulty = nullptr;
    engine::CCSprite* m_pSpriteLight = nullptr;
    engine::CCSprite* m_pSpriteArrow = nullptr;

    engine::CCNode* m_pRootNode = nullptr;
    engine::CCNode* m_pDisk = nullptr;
    engine::extension::CCBAnimationManager* m_pDiskAnimation = nullptr;
    engine::CCPoint m_diskShown, m_diskHidden, m_txtHome;
    engine::CCSprite* m_pShakeCopy = nullptr;
    engine::CCPoint m_arrowHome;
    CCAsynImageLoader m_imageLoader;
    std::string m_bgImage, m_mapNameImage;
    bool m_bLiveStats = true;
    bool m_bBossConversationPending = false;
    uint32_t m_nShownTaskId = 0;
    TaskCacheData m_cache;
};
