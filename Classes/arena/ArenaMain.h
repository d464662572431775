#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class ArenaAwardInfo;

class ArenaInfo;
class CCTableViewExt;
class CCTimerLabelTTF;
class UserInfo;
namespace engine {
class CCInteger;
class CCLabelTTF;
class CCMenuItem;
class CCMenuItemImage;
class CCScene;
class CCSprite;
}  // namespace engine

// The arena screen: the player's rank, challenges left and cool-down with its paid reset, the
// periodic award with its count-down, box and rules, and the opponents to challenge, one row each.
class ArenaMain : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/challengemain.ccbi"; }
    static const char* rowLayoutFile() { return "ui_ccb/challenge_people_list.ccbi"; }

    static engine::CCScene* scene();
    static ArenaMain* create() { return BasePage::create<ArenaMain>(); }
    ~ArenaMain() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    void refreshArenaInfo(ArenaInfo info);
    void setAwardReceivable(bool receivable);
    bool isAwardReceivable() const { return m_bAwardReceivable; }
    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    // Hears kOpponentsChanged.
    void onOpponentsChanged();
    // Hears kArenaChanged.
    void onArenaChanged(ArenaInfo* arena);
    // Hears kArenaAwardState.
    void onArenaAwardState(engine::CCInteger* id);
    // Hears kArenaAwardDuration.
    void onArenaAwardDuration(engine::CCInteger* seconds);
    // Hears kItemUsed.
    void onItemUsed();
    // Hears kArenaCooldownReset.
    void onArenaCooldownReset();
    // Hears kArenaAwardReceived.
    void onArenaAwardReceived(ArenaAwardInfo* award);
    friend class ListPageSupport;
    ArenaMain();

    bool onLoaded() override;
    int rootZOrder() const override { return -1; }
    void showOpponents();
    void showAwardWaiting(bool waiting);
    void showAwardTip();
    void showAvatar();
    void resetCooldown(engine::CCObject* sender);
    void onCooldownFinished(engine::CCNode* sender);

    void onClickArrowMenuItem(engine::CCObject* sender);
    // The arrow to the ranking bobs and its glow pulses, for ever.
    void runArrowAnimation();
    void onClickMoreRewardBtn(engine::CCObject* sender);
    void onClickReceiveRewardBtn(engine::CCObject* sender);
    void onClickCoolDownBtn(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
    bool m_bAwardReceivable = false;
    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCLabelTTF* m_pLabelCurrentRank = nullptr;
    engine::CCLabelTTF* m_pLabelTitle = nullptr;
    CCTimerLabelTTF* m_pLabelRewardTime = nullptr;
    engine::CCLabelTTF* m_pLabelChallengeAmount = nullptr;
    engine::CCSprite* m_pSpriteCoolDown = nullptr;
    CCTimerLabelTTF* m_pCoolDownTime = nullptr;
    engine::CCSprite* m_pSpriteBox = nullptr;
    engine::CCMenuItemImage* m_pReceiveAwardBtn = nullptr;
    engine::CCMenuItem* m_pMenuItemArrow = nullptr;
    engine::CCSprite* m_pLightArrow = nullptr;
    engine::CCLabelTTF* m_pRewardTimeTitle = nullptr;
    engine::CCSprite* m_pSpriteReceiveSign = nullptr;
    UserInfo* m_pUserInfo = nullptr;

    // What it hears, for its life.
    static NotificationHandlers<ArenaMain> notifications();
    NotificationSubscription<ArenaMain> m_notifications{*this, notifications()};
};
