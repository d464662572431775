#pragma once

#include <string>
#include <vector>

#include "LoadingSceneServices.h"
#include "NotificationSubscription.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

class StartupTableLoader;

namespace engine {
class CCInteger;
class CCLabelTTFEx;
class CCScene;
class CCString;
}  // namespace engine

// The first screen of the process and of every fresh login. It runs the start-up one step at a
// time, each started by the completion of the one before: platform parameters, network check,
// package configuration, version check, resource check and download, server list and start-up
// notice, then the tables (one file per frame) and the start-up images with a percentage. At 100 %
// it adds the login page.
class LoadingScene : public engine::CCLayer {
public:
    static constexpr int kImageCount = 7;
    static constexpr int kProgressTag = 100;
    static constexpr int kPercentTag = 1;
    static constexpr int kLoginPageTag = 3001;

    // The app's shell and the login page, set by the app before the first scene.
    static void setServices(const LoadingSceneServices& services);
    static const LoadingSceneServices& services();
    // A "LoadingScene" scene holding the layer at z-order 10, tag 1.
    static engine::CCScene* scene();
    static LoadingScene* create();
    // Clears the process-wide step flags and the server list, as at process start.
    static void resetStartupState();
    // Lets go of the start-up sheets the scene keeps loaded: they go with the director whose
    // texture cache holds them, before it ends.
    static void releaseStartupSheets();
    ~LoadingScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onStartTimer(float dt);
    void init_package_config();
    void onPackageConfigResult(int result, const std::string* error);
    void checkVersion();
    void retryResourceCheck();
    void startLoadServerList();
    void loadConfigs();
    void onTablesLoaded(engine::CCObject* loader);
    void onImageLoaded(const char* name, engine::CCObject* texture);
    void updateLoadResouceProgress(float dt);
    void asyn_load_image_finished(float dt);

    int getShownPercent() const { return m_nShownPercent; }
    int getLoadedCount() const;
    int getFileCount() const { return m_nFileCount; }
    bool isAllLoaded() const { return m_bAllLoaded; }
    engine::CCNode* getLoginPage();

private:
    LoadingScene();

    void onRoleChanged();
    void onVersionChecked(engine::CCObject* answer, engine::CCString* url);
    void onResourceCheckResult(engine::CCObject* answer, engine::CCInteger* size);
    void onServerListFailed();
    void onServerList();
    void onStartupNotice(engine::CCString* title, engine::CCString* content);
    void tryShowStartupNotice();
    void startLoadConfigs();
    void createProgressIndicator();
    void loadImages();
    void addLoginPage();
    void showRetryAlert(engine::SEL_CallFunc retry);
    void showWaiting(unsigned textId) const;
    void hideWaiting() const;
    // The platform's login answers, each shown on the login page while it is there.
    void onPlatformLoggedIn();
    void onPlatformLoginFailed(engine::CCString* code);
    void onPlatformLoginRefreshed();
    // The game server has taken the login: the login page goes, and its sheet with it, before the
    // next scene's layout loads its own sheets.
    void letLoginPageGo();

    int m_nImageCount = kImageCount;
    int m_nLoadedImages = 0;
    engine::CCLabelTTFEx* m_pStatusLabel = nullptr;
    CCAsynImageLoader m_imageLoader;
    bool m_bAllLoaded = false;
    std::string m_strNoticeTitle;
    std::string m_strNoticeContent;
    bool m_bImagesStarted = false;
    int m_nShownPercent = 0;
    StartupTableLoader* m_pTableLoader = nullptr;
    int m_nFileCount = 0;
    NotificationSubscription<LoadingScene> m_notifications;
};
