#pragma once

#include <functional>
#include <string>

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"

class CCAsynImageLoader;
class GuardGodnessBattleInfo;
class WorldBossBattleInfo;
class KnightInfo;
class LootDataManager;
class MailInfo;
class TipsNum;
template <class Record>
class SharedRecords;
namespace engine {
class CCBool;
class CCInteger;
class CCArray;
class CCLabelTTF;
class CCMenuItem;
class CCMenuItemSprite;
class CCScene;
class CCSprite;
}  // namespace engine

// The scene the player returns to between activities: the big function buttons under their level
// locks, the function titles, a strip of function icons, a strip of the line-up's heads, the
// activity column and the badges. It never switches scenes itself: buttons post the navigation
// notifications or open dialogs over the running scene, and every badge follows the game state's
// notifications.
class HomePage : public BasePage {
public:
    // Tags of the layout's root children.
    static const int kFunctionMenuTag = 1;
    static const int kHeadStripTag = 9;
    static const int kHeadCellTemplateTag = 11;
    static const int kSynthesisBadgeTag = 1000;
    static const int kFunctionStripTag = 1001;
    static const int kGuideHintTag = 10000;
    static const int kChatBubbleTag = 1901;
    static const int kChatBubbleLevel = 3;
    // Tags of the big function buttons inside the function menu.
    static const int kCopyButtonTag = 2;
    static const int kLootButtonTag = 3;
    static const int kArenaButtonTag = 5;
    static const int kBloodBattleButtonTag = 12;
    // The strips' table views inside their containers.
    static const int kStripViewTag = 2;

    static HomePage* create();
    // What the daily-live button opens; the app sets the daily-activity dialog.
    static void setDailyLiveOpener(std::function<void()> opener);
    static bool hasDailyLiveOpener();
    // The registry's factory: the page as the main layer of a new scene.
    static engine::CCScene* scene();
    ~HomePage() override;

    void onEnter() override;
    void onExit() override;

    // The strips, the activity column and the badges.
    void buildFunctionStrip();
    void buildLineupHeads();
    void updateVipButton();
    void updateActivityButtons();
    void layoutActivityButtons();
    void updateHappyTable(bool open);
    void setActivityTipsCount(int n);
    void setMailTipsCount(int n);
    void setAwardTipsCount(int n);
    void setSynthesisTipsCount(int n);
    // The number of things to see under an activity-hub tab (1 new zone, 2 recharge, 4 welfare).
    static int countActivityTips(int tab);
    // The raise of the column buttons for the visibility of the new-zone and recharge buttons: the
    // recharge button's and that of the other three.
    static engine::CCPoint columnRaise(bool newZoneVisible, bool rechargeVisible);
    // Where the guide hint stands for this level and these first-visit flags; false when hidden.
    static bool guideHintPosition(int level, bool lootOpened, bool copyOpened, bool arenaOpened,
                                  engine::CCPoint& position);

    engine::CCArray* getFunctionButtons() const { return m_pFunctionButtons; }
    engine::CCArray* getHeadCells() const { return m_pHeadCells; }
    TipsNum* getMailTips() const { return m_pMailTips; }
    TipsNum* getAwardTips() const { return m_pAwardTips; }
    TipsNum* getSynthesisTips() const { return m_pSynthesisTips; }
    engine::CCNode* getGuideHint() const { return m_pGuideHint; }

private:
    // Hears kSynthesesChanged: the synthesis badge counts the finished syntheses it carries.
    void onSynthesesChanged(LootDataManager* syntheses);
    // Hears kCardEquipped, kSlotsListed.
    void onCardEquipped();
    // Hears kActivityStatesCounted.
    void onActivityStatesCounted(engine::CCInteger* first);
    // Hears kGuardGoddessInfo: the activity badge with the calls the stage it carries leaves.
    void onGuardGoddessInfo(GuardGodnessBattleInfo* stage);
    // Hears kWorldBossInfo.
    void onWorldBossInfo(WorldBossBattleInfo* boss);
    // Hears kMailCountChanged: the mail badge counts the mails it carries.
    void onMailCountChanged(SharedRecords<MailInfo>* mails);
    // Hears kAwardModulesListed.
    void onAwardModulesListed();
    // Hears kExtraServerStatus.
    void onExtraServerStatus(engine::CCBool* shown);
    // Hears kSevenGiftsListed, kActivitiesListed, kMonthCardListed, kRankActivitiesListed.
    void onSevenGiftsListed();
    // Hears kActivityWindows.
    void onActivityWindows();
    friend class ListPageSupport;
    HomePage();

    engine::CCNode* readLayout(const char* layout) override;
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    bool hasTaggedNodes() const;
    void updateFunctionButtonLocks();
    static void setMenuItemLocked(engine::CCMenuItemSprite* item, bool unlocked);
    void updateFunctionTitles();
    void updateGuideHint();
    void updateArrow();
    void refreshBadges();
    void scheduleNoticePad();
    void onShowNoticePad(float);
    void showReceivableSevenDayGifts();
    static int guardGoddessCalls();
    // One while the world-boss battle is open.
    static int worldBossCalls();
    // The guard goddess's remaining calls, and one more while the world-boss battle is open.
    static int bossCalls();
    void requestActivityStates();
    void setupGuideHint();
    void setupChatBubble();
    void setupActivityColumn();
    void addFunctionButton(const char* frame, int tag, engine::SEL_MenuHandler selector);
    void addHeadCell(const char* frame, int tag, const engine::CCSize& cellSize, KnightInfo* knight, bool lock);
    TipsNum* createBadgeOn(engine::CCNode* button);
    void startRechargeEffect();
    void pulseRechargeEffect();
    void startNewActivityEffects();
    void stopGuideHint();
    void scrollHeads(engine::CCObject* sender, int direction);
    void scrollFunctionStrip(engine::CCObject* sender, int direction);
    static void scrollStrip(engine::CCObject* sender, int containerTag, int direction);
    static bool isUnlocked(engine::CCObject* sender);
    static void showLevelTip(int level, unsigned text);
    static void showTextTip(unsigned text);

    // The big buttons.
    void onClickActivityBtn1(engine::CCObject* sender);
    void onClickActivityBtn2(engine::CCObject* sender);
    void onClickActivityBtn3(engine::CCObject* sender);
    void onClickTreasureBoxBtn(engine::CCObject* sender);
    void onClickBBSBtn(engine::CCObject* sender);
    void onClickStrategyBtn(engine::CCObject* sender);
    void onClickBloodBattleBtn(engine::CCObject* sender);
    void onClickJianghuBtn(engine::CCObject* sender);
    void onClickBattleBtn(engine::CCObject* sender);
    void onClickLootBtn(engine::CCObject* sender);
    void onClickArenaBtn(engine::CCObject* sender);
    void onClickCopyBtn(engine::CCObject* sender);
    void onClickFamousGeneralBtn(engine::CCObject* sender);
    void onClickPickCardBtn(engine::CCObject* sender);
    void onClickVIPBtn(engine::CCObject* sender);
    void onClickHappyTableBtn(engine::CCObject* sender);
    void onClickDoubleExpBtn(engine::CCObject* sender);
    void onClickSevendayGiftBtn(engine::CCObject* sender);
    void onClickDailyLiveBtn(engine::CCObject* sender);
    void onClickLeftArrowBtn(engine::CCObject* sender);
    void onClickRightArrowBtn(engine::CCObject* sender);
    void onClickMenuLeftArrowBtn(engine::CCObject* sender);
    void onClickMenuRightArrowBtn(engine::CCObject* sender);
    // The function strip.
    void onClickAchievementIcon(engine::CCObject* sender);
    void onClickStrengthenIcon(engine::CCObject* sender);
    void onClickReincarnateIcon(engine::CCObject* sender);
    void onClickSeptIcon(engine::CCObject* sender);
    void onClickMessageIcon(engine::CCObject* sender);
    void onClickVipIcon(engine::CCObject* sender);
    void onClickCompoundIcon(engine::CCObject* sender);
    void onClickGodReincarnateIcon(engine::CCObject* sender);
    void onClickRankIcon(engine::CCObject* sender);
    void onClickFriendIcon(engine::CCObject* sender);
    void onClickSetupIcon(engine::CCObject* sender);
    // The head strip.
    void onClickHeadCell(engine::CCObject* sender);
    void onPulseDone(engine::CCNode* node);

    engine::CCSprite* m_pSpriteLootTitle = nullptr;
    engine::CCSprite* m_pSpriteLootDesc = nullptr;
    engine::CCSprite* m_pSpriteLoveTitle = nullptr;
    engine::CCSprite* m_pSpriteLoveDesc = nullptr;
    engine::CCSprite* m_pSpriteCopyTitle = nullptr;
    engine::CCSprite* m_pSpriteCopyDesc = nullptr;
    engine::CCSprite* m_pSpriteArenaTitle = nullptr;
    engine::CCSprite* m_pSpriteArenaDesc = nullptr;
    engine::CCSprite* m_pSpriteFamousGeneralTitle = nullptr;
    engine::CCSprite* m_pSpriteFamousGeneralDesc = nullptr;
    engine::CCMenuItem* m_pDoubleExpBtn = nullptr;
    engine::CCMenuItem* m_dailyLiveBtn = nullptr;
    engine::CCNode* m_pSpriteFirstRechargeEffect = nullptr;
    engine::CCMenuItem* m_pSevendayGiftBtn = nullptr;
    engine::CCSprite* m_pSpriteStrategyEffect = nullptr;
    TipsNum* m_pActivityTips = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCSprite* m_pSpriteArrow = nullptr;
    engine::CCMenuItem* m_pNewZoneActivityBtn = nullptr;
    engine::CCMenuItem* m_pRechangeActivityBtn = nullptr;
    engine::CCMenuItem* m_pWelfareActivityBtn = nullptr;
    engine::CCSprite* m_pHappyTableBtn = nullptr;
    engine::CCLabelTTF* m_pLabelTroubleDesc = nullptr;
    engine::CCLabelTTF* m_pLabelPlunderDesc = nullptr;
    engine::CCMenuItem* m_pVIPBtn = nullptr;
    engine::CCSprite* m_pNewActivityEffect1 = nullptr;
    engine::CCSprite* m_pNewActivityEffect2 = nullptr;
    engine::CCNode* m_pRechargeEffectNode = nullptr;
    engine::CCNode* m_pHappyTableNode = nullptr;
    engine::CCSprite* m_pSpriteRechangeFlag = nullptr;

    engine::CCArray* m_pFunctionButtons = nullptr;
    engine::CCArray* m_pHeadCells = nullptr;
    TipsNum* m_pMailTips = nullptr;
    TipsNum* m_pAwardTips = nullptr;
    TipsNum* m_pSynthesisTips = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCNode* m_pGuideHint = nullptr;
    engine::CCMenuItem* m_pColumnButtons[4] = {};
    engine::CCPoint m_columnPositions[4];
    bool m_bNewActivityEffectsStarted = false;
    bool m_bRechargeEffectStarted = false;
    int m_nPulseIndex = 2;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<HomePage> notifications();
    NotificationSubscription<HomePage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
