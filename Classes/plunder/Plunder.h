#pragma once

#include <string>

#include "FreewarControls.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "NotificationSubscription.h"
#include "BasePage.h"

class CCTimerLabelTTF;
class UserInfo;
class ZintTableView;
namespace engine {
class CCInteger;
class CCDictionary;
class CCArray;
class CCLabelTTF;
class CCMenuItem;
class CCMenuItemImage;
class CCScene;
}  // namespace engine

// The plunder screen: the players the server proposes (tab 1) or the player's enemies (tab 2),
// a search by name, the player's war-free shield controls and the info bar. A row opens the
// attack preview; when a battle's result dialog closes (1180) the preview opens again for the
// opponent the battle reply named.
class Plunder : public BasePage, public engine::extension::CCEditBoxDelegate {
public:
    static constexpr int kChallengeTab = 1;
    static constexpr int kEnemyTab = 2;
    static constexpr int kRefreshRowTag = 10000;
    static constexpr int kTableTag = 101;
    static constexpr int kEmptySearchText = 23001;

    static engine::CCScene* scene();
    static Plunder* create() { return BasePage::create<Plunder>(); }
    ~Plunder() override;

    // "LV%d-LV%d" of the level range of the proposed targets for a player of this level.
    static std::string getLevelRangeText(int level);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    void onClick(engine::CCObject* sender);
    void onClickSearchBtn(engine::CCObject* sender);
    void onClickFreewarBtn(engine::CCObject* sender);
    void onClickFreewarStateBtn(engine::CCObject* sender);
    void onRefreshCellClick(engine::CCObject* sender);
    void onShieldTimerEnd(engine::CCNode* sender);

    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCArray* getRows() const { return m_pRows; }
    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }
    engine::CCMenuItemImage* getRefreshItem() const { return m_pRefreshItem; }

private:
    // Hears kFightAgain.
    void onFightAgain();
    // Hears kRemainingDurations.
    void onRemainingDurations(engine::CCDictionary* first);
    // Hears kItemUsed.
    void onItemUsed(engine::CCInteger*, engine::CCInteger* second);
    // Hears kChallengeListChanged.
    void onChallengeListChanged();
    // Hears kEnemyListChanged.
    void onEnemyListChanged();
    // Hears kSearchResultChanged.
    void onSearchResultChanged();
    friend class ListPageSupport;
    Plunder();

    engine::CCNode* readLayout(const char* layout) override;
    bool onLoaded() override;
    void createEditBox();
    // The challenge list's tab shown as the selected one of the tab menu.
    void selectFirstTab();
    void requestList(int tab);
    void requestChallengeList();
    void refreshRoleList(int tab);
    void addRefreshCell(int tab);
    void showRoleTable();
    bool offerAllowed() const;

    engine::CCMenuItem* m_pFreewarBtn = nullptr;
    engine::CCMenuItem* m_pFreewarStateBtn = nullptr;
    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    engine::CCLabelTTF* m_pLabelLevelRange = nullptr;
    UserInfo* m_pUserInfo = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
    engine::CCArray* m_pRows = nullptr;
    engine::CCNode* m_pRefreshRow = nullptr;
    engine::CCMenuItemImage* m_pRefreshItem = nullptr;
    FreewarControls m_shield;
    int m_nCurrentTab = kChallengeTab;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<Plunder> notifications();
    NotificationSubscription<Plunder> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
