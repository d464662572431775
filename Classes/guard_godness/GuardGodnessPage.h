#pragma once

#include "NotificationSubscription.h"

#include "BaseActivityPage.h"
#include "cocoa/CCPoint.h"

#include <string>

class CCTimerLabelTTF;
struct CardCfg;
class GameItemCfg;
class GuardGodnessBattleInfo;
namespace engine {
class CCHtmlTTF;
class CCLabelTTF;
class CCMenuItem;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The guard goddess in the activity hub: the goddess and her words, the opponent of the current
// guard with its awards, the guards left today and the day, the cool-down, and the buttons of the
// phase (guard, guard the boss, double award, next level, chase kill). The server decides every
// outcome; the page sends the player's choices.
class GuardGodnessPage : public BaseActivityPage {
public:
    static const char* layoutFile() { return "ui_ccb/activity_guard_godness.ccbi"; }

    static GuardGodnessPage* create() { return BasePage::create<GuardGodnessPage>(); }
    ~GuardGodnessPage() override;

    void onEnter() override;
    void onExit() override;

    // Draws the stage the store holds.
    void refresh();
    // Draws this stage (null: none known yet).
    void show(GuardGodnessBattleInfo* stage);
    void showPhase(int phase, bool end, bool boss);
    void showAwards(const GuardGodnessBattleInfo& stage);
    void showOpponent(GuardGodnessBattleInfo& stage);
    void playBossEntrance();
    void onBossArrived();
    void onCooldownFinished(engine::CCNode* sender);
    void onBackgroundLoaded(const char* name, engine::CCObject* texture);
    void prepareIconHolder(engine::CCSprite* holder);
    void showIcon(engine::CCSprite* holder, const std::string& picture, int star, bool small);

private:
    // Hears kGuardGoddessInfo: draws the stage it carries.
    void onGuardGoddessInfo(GuardGodnessBattleInfo* stage);
    friend class ListPageSupport;
    GuardGodnessPage();
    // The layout is read with its animation manager, whose timelines play the phases.
    engine::CCNode* readLayout(const char* layout) override;
    // The background and the icon holders; the guard's record is asked for under the loading page.
    // False without the animation manager.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickNextLevelBtn(engine::CCObject* sender);
    void onClickGuardBtn(engine::CCObject* sender);
    void onClickGuardBossBtn(engine::CCObject* sender);
    void onClickDoubleAwardBtn(engine::CCObject* sender);
    void onConfirmDoubleAward(engine::CCObject* sender);
    void onClickChaseKillBtn(engine::CCObject* sender);
    void onConfirmChaseKill(engine::CCObject* sender);
    void guard(uint32_t isDouble);
    // The gold dialog when the player has less than the price; true when the gold suffices.
    bool enoughGold(int price);

    engine::CCSprite* m_pSpriteBeauty = nullptr;
    engine::CCSprite* m_pSpriteBeautyBubble = nullptr;
    engine::CCSprite* m_pSpriteBeautyDialog = nullptr;
    engine::CCSprite* m_pSpriteBoss = nullptr;
    engine::CCSprite* m_pSpriteBossBubble = nullptr;
    engine::CCSprite* m_pSpriteBossDialog = nullptr;
    engine::CCMenuItem* m_pNextLevelBtn = nullptr;
    engine::CCMenuItem* m_pGuardBtn = nullptr;
    engine::CCMenuItem* m_pGuardBossBtn = nullptr;
    engine::CCSprite* m_pSpriteAwardCell1 = nullptr;
    engine::CCSprite* m_pSpriteAwardCell2 = nullptr;
    engine::CCLabelTTF* m_pLabelAwardName1 = nullptr;
    engine::CCLabelTTF* m_pLabelAwardName2 = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCHtmlTTF* m_pLabelDesc = nullptr;
    CCTimerLabelTTF* m_pLabelCoolDownTime = nullptr;
    engine::CCNode* m_pTimeNode = nullptr;
    engine::CCLabelTTF* m_pLabelGuardCount = nullptr;
    engine::CCLabelTTF* m_pLabelGuardDay = nullptr;
    engine::CCSprite* m_pSpriteQuestMark = nullptr;
    engine::CCSprite* m_pSpriteGuardFinish = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCMenuItem* m_pDoubleAwardBtn = nullptr;
    engine::CCMenuItem* m_pChaseKillBtn = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    engine::CCPoint m_bossHomePosition;
    bool m_bNeedsRefresh = false;
    bool m_bBackgroundLoaded = false;
    bool m_bInfoReceived = false;

    // What it hears, from its making until it leaves the stage.
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    static NotificationHandlers<GuardGodnessPage> notifications();
    NotificationSubscription<GuardGodnessPage> m_notifications{*this, notifications()};
};

// The phase's timeline, goddess words and goddess picture.
std::string getGuardGodnessTimelineName(int phase);
std::string getGuardGodnessDialogFrame(int phase);
std::string getGuardGodnessPicture(int phase);
// The stage row's guard of the day and day; 0 without a row.
int getGuardGodnessNum(int configId);
int getGuardGodnessDays(int configId);
std::string getGuardCountText(int done);
std::string getGuardDayText(int done, int days);
// The opponent's name is text, not markup.
std::string getGuardGodnessDescText(const std::string& name);
std::string getGuardItemAwardText();
std::string getMoneyAwardText(int money);
// The row of the player's item or card of that id; null when the player holds none.
const GameItemCfg* getItemCfgOfItem(int itemId);
const CardCfg* getCardCfgOfCard(int cardId, int cardType);
// A paid action's price: the row's, 50 gold without a row.
int guardGodnessPrice(int rowPrice, bool hasRow);
