#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "NotificationSubscription.h"
#include "SceneNavigation.h"
#include "SceneRegistry.h"
#include "cocoa/CCObject.h"

namespace engine {
class CCArray;
class CCInteger;
class CCLayer;
class CCNode;
class CCScene;
}  // namespace engine

// What the scene manager asks of the pages and stores above it; the app fills them in. Until one is
// set its step is skipped (no menu, no level-up, no data reset, the ordinary task page).
struct SceneManagerHooks {
    // The main menu added to every page that keeps it.
    std::function<engine::CCNode*()> createMainMenu;
    // A level-up waits to be shown after the next switch.
    std::function<bool()> isLevelUpPending;
    // The current task is the first, not yet started task of a new map.
    std::function<bool()> isCurrentTaskNewMapStart;
    // Closes the connection, stops the keep-alive and resets the player's stores.
    std::function<void()> resetGameData;
    // The one edition that keeps its music on the opening animation.
    std::function<bool()> keepsMusicOnOpeningAnimation;
};

// Changes screens: creates pages by scene name, replaces, pushes and pops them on the navigation
// notifications, scales them to the screen, adds the main menu and the lace border, plays the
// scene's music and keeps the history of scene names.
class SceneManager : public engine::CCObject {
public:
    using SceneFactory = std::function<engine::CCScene*()>;
    enum Mode { kPop = 0, kReplace = 1, kPush = 2 };
    static const int kMainLayerTag = 1;
    static const int kMainLayerZOrder = 10;
    static const int kMainMenuTag = 19799;
    static const int kMainMenuZOrder = 50;

    static SceneManager* getInstance();

    // A feature's page under its scene name: the name joins the registry with the page class it
    // shows; registering a name that is already present keeps the first factory. False without a
    // factory. A switch to a name no feature has registered is refused.
    bool registerScene(const std::string& name, const std::string& pageClass, SceneFactory factory);
    // Whether a page has registered its factory for the name.
    bool isRegistered(const std::string& name) const;
    // The registered scene names with their page classes, in the order they were registered.
    const std::vector<SceneRegistryEntry>& getRegistry() const { return m_registry; }
    // A feature's rows of the navigation table; a row for an id that already has one is left out.
    // False when a row was left out.
    bool registerNavigation(std::initializer_list<SceneNavigation> rows);
    // Whether the navigation rows switch scenes; off, their posts go to the other observers only (a
    // page tried alone records where it would lead).
    void setNavigating(bool navigating);
    // The row of a notification id; null for an id that switches nothing.
    const SceneNavigation* findNavigation(int id) const;
    // Every row of the navigation table, by id ascending.
    std::vector<SceneNavigation> getNavigation() const;
    void setHooks(const SceneManagerHooks& hooks) { m_hooks = hooks; }
    const SceneManagerHooks& getHooks() const { return m_hooks; }
    // A level-up waits to be shown.
    bool isLevelUpPending() const { return m_hooks.isLevelUpPending && m_hooks.isLevelUpPending(); }

    // The page of the name, handed the two objects it reads as it builds (the navigation's payload).
    void switchScene(const char* name, int mode, bool noMenu, engine::CCObject* param1 = nullptr,
                     engine::CCObject* param2 = nullptr);
    void setSceneParams(engine::CCObject* param1, engine::CCObject* param2);
    engine::CCObject* getSceneParam1() const { return m_pParam1; }
    engine::CCObject* getSceneParam2() const { return m_pParam2; }
    std::string getCurrentSceneName() const { return m_strCurrentScene; }
    std::string getLastSceneName() const { return m_strLastScene; }
    // The history of scene names, the current one last.
    engine::CCArray* getSceneHistory() const { return m_pSceneHistory; }

    void addChild(engine::CCNode* node);
    engine::CCNode* addChild(engine::CCNode* node, int z, int tag);
    void popToRootScene();
    // Forgets where the player has been, as a new process finds it: no current or last scene, no
    // history, no parameters. The registered pages stay.
    void forgetNavigation();
    // Forgets the pages, the navigation rows and the hooks a run of the app gave, as a new process
    // finds them: the run after it gives its own.
    void forgetPages();
    void relogin(bool resetData);
    void runFirstScene();
    void playSceneMusic(const std::string& name);
    void addLaceBorder(engine::CCNode* layer);

private:
    SceneManager();
    ~SceneManager() override;

    engine::CCNode* mainLayer() const;
    void decorate(engine::CCScene* scene, bool noMenu);
    void carryScrollPlaces(engine::CCScene* entering, int mode, const std::string& leavingName);
    void replaceScene(engine::CCScene* scene);
    void pushScene(engine::CCScene* scene);
    void popScene();
    void postLevelUpWhenPending(bool anyScene);
    void openTaskPage(engine::CCInteger* flag);
    void listenForNavigation();

    std::string m_strCurrentScene;
    std::map<std::string, SceneFactory> m_sceneFactories;
    engine::CCObject* m_pParam1 = nullptr;
    engine::CCObject* m_pParam2 = nullptr;
    engine::CCArray* m_pSceneHistory = nullptr;
    std::string m_strLastScene;
    int m_nSceneMusic = 2;
    // The registry, in registration order, and the navigation table by id.
    std::vector<SceneRegistryEntry> m_registry;
    std::map<int, SceneNavigation> m_navigation;
    SceneManagerHooks m_hooks;
    // Where the lists of the page last replaced stood, and the page it was left for.
    std::vector<float> m_scrollPlaces;
    std::string m_strScrollPlacesOf;
    std::string m_strScrollPlacesLeftFor;
    NotificationSubscription<SceneManager> m_notifications;
};
