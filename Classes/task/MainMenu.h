#pragma once

#include <cstddef>
#include <string>

#include "BasePage.h"
#include "NotificationSubscription.h"

class TipsNum;
namespace engine {
class CCInteger;
class CCMenu;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The six navigation buttons at the bottom of the screen: home, line-up, bag, adventure, battle
// and shop. It highlights the button of the current scene, shows the number of free card draws on
// a badge, lets a light flicker on the adventure button and turns a press into the scene-switch
// notifications, after popping back to the root scene.
class MainMenu : public BasePage {
public:
    static const int kMenuHolderTag = 1;
    static const int kMenuTag = 100;
    static const int kLightTag = 19009;

    static MainMenu* create() { return BasePage::create<MainMenu>(); }
    ~MainMenu() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void setFreeDrawBadge(int count);
    void setMenuEnabled(bool enabled);
    // The button tag highlighted for a scene name; 0 for a scene without one.
    static int highlightTagForScene(const std::string& sceneName);

    TipsNum* getTipNum() const { return m_pTipNum; }
    engine::CCMenu* getMenu() const { return m_pMenu; }
    engine::CCSprite* getHighlight() const { return m_pHighlight; }

private:
    // Hears kFreePicksChanged.
    void onFreePicksChanged(engine::CCInteger* count);
    friend class ListPageSupport;
    MainMenu();

    // The layout's badge is read with its loader.
    engine::CCNode* readLayout(const char* layout) override;
    // The menu under the root's holder, when there is one, is the menu the buttons live in.
    bool onLoaded() override;

    void startAdventureLight();
    void highlightCurrentScene();
    template <int Id, class First = std::nullptr_t>
    void navigate(bool guided, First first = nullptr);

    void onClickHomePage(engine::CCObject* sender);
    void onClickLineup(engine::CCObject* sender);
    void onClickPackage(engine::CCObject* sender);
    void onClickJianghu(engine::CCObject* sender);
    void onClickBattle(engine::CCObject* sender);
    void onClickShop(engine::CCObject* sender);

    TipsNum* m_pTipNum = nullptr;
    engine::CCMenuItem* m_pLineupBtn = nullptr;
    engine::CCMenuItem* m_pJianghuBtn = nullptr;
    engine::CCMenuItem* m_pBattleBtn = nullptr;
    engine::CCMenuItem* m_pHomeBtn = nullptr;
    engine::CCMenu* m_pMenu = nullptr;
    engine::CCSprite* m_pHighlight = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<MainMenu> notifications();
    NotificationSubscription<MainMenu> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
