#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "BasePage.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"
#include "tools/CCAsynImageLoader.h"

class BossTips;
class CCDialog;
class SeptTaskExecuteData;
class TaskChapterBoss;
struct TaskCfg;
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
// every reply. Opened with the integer 1 as its scene's first parameter it runs the clan's shared
// task chain instead (clan mode).
class TaskPage : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/task.ccbi"; }
    static const char* clanLayoutFile() { return "ui_ccb/sept_task.ccbi"; }
    static const char* diskLayoutFile() { return "ui_ccb/task_rotating_disk.ccbi"; }
    static const char* taskFinishLayout() { return "ui_ccb/task_finish.ccbi"; }
    static const char* chapterFinishLayout() { return "ui_ccb/task_chapterfinish.ccbi"; }
    // The experience and the money part of an execution's result text, split at its first "-";
    // a text without one is both parts.
    static std::pair<std::string, std::string> resultTextParts(const std::string& text);
    // What an execution brought besides its fixed rewards.
    enum BonusKind { kBonusExp = 0, kBonusMoney = 1, kBonusBox = 2, kBonusNothing = 3 };
    // Tags of the floating text along the playback: the three bars, then the money.
    static const int kMoneyTextTag = 14;
    // Children of the task information node.
    static const int kProgressBarTag = 1, kProgressTag = 2, kExpBarTag = 3, kExpTag = 4, kEnergyBarTag = 5,
                     kEnergyTag = 6, kCostTag = 7, kExpRewardTag = 8, kMoneyRewardTag = 9;
    // Children of the player information node.
    static const int kLevelTag = 8, kNameTag = 9, kGoldTag = 10, kMoneyTag = 11;
    // Clan mode: the player's own clan contribute and exploit in the task information node, and the
    // root children whose heights place the two clan reward texts (also those texts' tags).
    static const int kClanContributeTag = 15, kClanExploitTag = 16, kClanRewardTag = 17, kClanExploitRewardTag = 18;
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
        int extraContribute = 0;
        bool taskComplete = false;
        void reset() { *this = TaskCacheData(); }
    };

    static TaskPage* create() { return BasePage::create<TaskPage>(); }
    static engine::CCScene* scene();
    ~TaskPage() override;

    void onEnter() override;
    void onExit() override;
    // A touch begun and ended on the player's numbers opens the player statistics.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void onExecuteClicked(engine::CCObject* sender);
    void onChapterClicked(engine::CCObject* sender);

    // Sets the text of a node's label child and shows it.
    static void setTextOnNode(engine::CCNode* node, int tag, const std::string& text);
    const TaskCacheData& getTaskCache() const { return m_cache; }
    engine::CCMenuItem* getExecuteBtn() const { return m_pExecuteBtn; }
    BossTips* getBossTips() const { return m_pBossTips; }
    TaskChapterBoss* getBossConversation() const { return m_pBossConversation; }
    bool isLiveStats() const { return m_bLiveStats; }
    bool isClanMode() const { return m_bClanMode; }
    engine::CCNode* getDiskHolder() const { return m_pRotatingDisk; }
    engine::CCLabelTTF* getFloatingText() const { return m_pTxtAction; }

    // The end of a task or a chapter: a dialog sums up the rewards and leads on.
    void showTaskFinishDialog();
    void showChapterFinishDialog();
    CCDialog* getFinishDialog() const { return m_pFinishDialog; }
    engine::CCNode* getRoundNode() const { return m_pRoundNode; }
    // The drop line of a finish dialog: the kind and name of what the player now holds of the
    // battle's drop, the item before the card; empty when the player holds neither.
    static std::string finishDropLine(uint32_t cardType, uint32_t cardId, uint32_t itemId);
    // The round banner's (round, rounds) for a task row: its place in the chapter, two tasks a round.
    static std::pair<int, int> roundOf(const TaskCfg* row);

    // The disk's sequence has played: the page goes on with the bars, or waits for the award scene.
    void completedAnimationSequenceNamed(const char* name) override;

private:
    // Hears kRoleChanged.
    void onRoleChanged();
    // Hears kTaskExecuted.
    void onTaskExecuted();
    // Hears kTaskExecuteFailed.
    void onTaskExecuteFailed();
    // Hears kNextTask.
    void hearNextTask();
    // Hears kNextChapter.
    void hearNextChapter();
    // Hears kTaskListLoaded, kRefreshShown.
    void onTaskListLoaded();
    // Hears kNoSept.
    void onNoSept();
    // Hears kItemUsed.
    void onItemUsed();
    friend class ListPageSupport;
    // The clan mode is asked for by the scene's first parameter and reads the clan's layout.
    explicit TaskPage(bool clanMode);
    TaskPage();

    // The boss tips and the boss conversation are read with their loaders.
    engine::CCNode* readLayout(const char* layout) override;
    // The bars, the disk, the numbers and the texts of the current task.
    bool onLoaded() override;
    bool inUserInfo(engine::CCTouch* touch) const;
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
    static int maxEnergy();
    void showExpFigure();
    void showEnergyFigure();
    void showFiguresOfTheStep();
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
    // Clan mode.
    void refreshClanTaskCache();
    void takeClanResult(const SeptTaskExecuteData& result);
    void refreshClanTaskTexts();
    void refreshClanNumbers();
    // The open clan task's cost; false, with the tip that says why, when it cannot be executed.
    bool clanTaskCost(int& cost);
    bool isClanResultFresh() const;
    void markClanResultShown();
    int clanReward() const;
    void showClanRewardText(unsigned text, int tag);
    // The current task of the page's mode.
    int currentProgress() const;
    int currentProgressStep() const;
    void selectNextTask();
    bool isCurrentBattleTask() const;
    bool sendExecute();
    bool openFinishDialog(const char* layout, bool chapter);
    void fillFinishDialog(bool chapter);
    void closeFinishDialog();
    void onNextTask(engine::CCObject* sender);
    void onNextChapter(engine::CCObject* sender);
    void onFinishLineup(engine::CCObject* sender);
    void showRoundBanner();
    void endRoundBanner();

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

    engine::CCNode* m_pDisk = nullptr;
    engine::extension::CCBAnimationManager* m_pDiskAnimation = nullptr;
    engine::CCPoint m_diskShown, m_diskHidden, m_txtHome;
    engine::CCSprite* m_pShakeCopy = nullptr;
    engine::CCPoint m_arrowHome, m_roundHome;
    engine::CCRect m_userInfoRect;
    CCDialog* m_pFinishDialog = nullptr;
    CCAsynImageLoader m_imageLoader;
    std::string m_bgImage, m_mapNameImage;
    bool m_bClanMode = false;
    bool m_bLiveStats = true;
    bool m_bBossConversationPending = false;
    uint32_t m_nShownTaskId = 0;
    TaskCacheData m_cache;

    // What it hears while on the stage.
    static NotificationHandlers<TaskPage> notifications();
    NotificationSubscription<TaskPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
