#include "LoadingScene.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "DungeonManager.h"
#include "GameConfig.h"
#include "LocalSetting.h"
#include "LoginHandler.h"
#include "NetworkAlert.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "ResourceUpdater.h"
#include "SceneManager.h"
#include "TaskSenders.h"
#include "StartupTableLoader.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "platform/CCCommon.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/CCTexture2D.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelTTFEx.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {

// Language texts.
const unsigned kWaitPackageConfig = 99918;
const unsigned kWaitVersion = 43071;
const unsigned kWaitVersionEdition = 99950;
const unsigned kWaitServerList = 99917;
const unsigned kStatusText = 43070;
const unsigned kRetryTitle = 43073;
const unsigned kUpdateFailedTitle = 43072;
const unsigned kRetryMessage = 10017;
const unsigned kRetryButton = 10018;
const unsigned kUntrustedPackageTitle = 43075;
const unsigned kUntrustedPackageMessage = 43076;
const unsigned kPlatformLoginFailedText = 43091;

const int kPublisherPlatformId = 100;
const int kPublisherGameId = 81000000;
const int kNoticeHiddenPackageSource = 3;
const char kDevice[] = "1";

const char* const kStartupImages[LoadingScene::kImageCount] = {
    "ui_common.webp",   "ui_login.webp",   "ui_scale9sprites.webp", "ui_lan_words.webp",
    "ui_userinfo.webp", "ui_loading.webp", "homepage_bg2.png.mine"};

// The steps a later LoadingScene of the same process finds done.
struct StartupState {
    bool packageConfigReady = false;
    bool versionChecked = false;
    bool serverListRequesting = false;
    bool serverListHandled = false;
    bool serverListReceived = false;
    bool noticeReceived = false;
    bool noticeShown = false;
};

StartupState g_state;
LoadingSceneServices g_services;
// The start-up sheets kept loaded while the director that loaded them runs.
std::vector<CCObject*> g_startupSheets;

template <typename F, typename... Args>
void run(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

template <typename T, typename F>
T ask(const F& f, T otherwise) {
    return f ? f() : otherwise;
}

bool hasPlatform() { return ask(g_services.hasPlatform, false); }

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

void LoadingScene::setServices(const LoadingSceneServices& services) { g_services = services; }

const LoadingSceneServices& LoadingScene::services() { return g_services; }

void LoadingScene::releaseStartupSheets() {
    for (CCObject* sheet : g_startupSheets) sheet->release();
    g_startupSheets.clear();
}

void LoadingScene::resetStartupState() {
    g_state = StartupState();
    GameConfig::getInstance()->forgetServerList();
}

CCScene* LoadingScene::scene() {
    CCSceneBase* scene = CCSceneBase::create("LoadingScene");
    LoadingScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

LoadingScene::LoadingScene()
    : m_notifications(
          *this,
          {on<kRoleChanged>(&LoadingScene::onRoleChanged),
           on<kTaskListLoaded>([](LoadingScene&) { Notification::post<kOpenHomePage>(); }),
           on<kPlatformLoginResult>(&LoadingScene::onPlatformLoggedIn),
           on<kPlatformLoginMessage>(&LoadingScene::onPlatformLoginFailed),
           on<kPlatformLoginRefresh>(&LoadingScene::onPlatformLoginRefreshed),
           on<kServerListLoaded>(&LoadingScene::onServerList), on<kStartupNotice>(&LoadingScene::onStartupNotice),
           on<kVersionChecked>(&LoadingScene::onVersionChecked),
           on<kResourceCheckAnswered>(&LoadingScene::onResourceCheckResult),
           on<kResourceUpdateFinished>(&LoadingScene::startLoadServerList),
           on<kServerListFailed>(&LoadingScene::onServerListFailed)},
          SubscriptionStart::kStopped) {}

LoadingScene* LoadingScene::create() {
    LoadingScene* layer = new LoadingScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LoadingScene::~LoadingScene() {
    if (m_pTableLoader) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(m_pTableLoader);
        m_pTableLoader->release();
    }
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_login.plist");
}

bool LoadingScene::init() {
    SceneManager::getInstance();
    if (!CCLayer::init()) return false;
    CCSprite* background = CCSprite::create("game_loading_background.png");
    if (!background) background = CCSprite::create("ui_res/loading/game_loading_background.png.mine");
    if (background) {
        const CCSize window = CCDirector::sharedDirector()->getWinSize();
        background->setPosition(CCPoint(window.width * 0.5f, window.height * 0.5f));
        addChild(background, -1);
    }
    setScale(CCCustomUtils::getScreenFitScale());
    GameConfig::getInstance()->init(false);
    qorv::DungeonManager::getInstance();
    schedule(schedule_selector(LoadingScene::onStartTimer), 0.1f);
    QorvLanguage::getInstance();
    run(g_services.registerPlatformDelegate);
    return true;
}

void LoadingScene::onEnter() {
    CCLayer::onEnter();
    m_notifications.start();
}

void LoadingScene::onExit() {
    CCLayer::onExit();
    m_notifications.stop();
}

CCNode* LoadingScene::getLoginPage() {
    CCNode* page = getChildByTag(kLoginPageTag);
    return page && g_services.isLoginPage && g_services.isLoginPage(page) ? page : nullptr;
}

int LoadingScene::getLoadedCount() const {
    return static_cast<int>(m_pTableLoader ? m_pTableLoader->getPosition() : 0) + m_nLoadedImages;
}

void LoadingScene::onStartTimer(float) {
    unschedule(schedule_selector(LoadingScene::onStartTimer));
    LoginHandler* login = LoginHandler::getInstance();
    if (hasPlatform()) {
        login->setPlatformId(ask(g_services.platformId, kPublisherPlatformId));
        run(g_services.setPublisherAccount, ask(g_services.gameId, 0), ask(g_services.platformTag, std::string()),
            std::string());
    } else {
        login->setPlatformId(kPublisherPlatformId);
        run(g_services.setPublisherAccount, kPublisherGameId, g_services.publisherAppKey, g_services.publisherBaseUrl);
    }
    init_package_config();
}

void LoadingScene::init_package_config() {
    if (!isNetworkAvailable()) {
        showNetworkUnavailableAlert();
        return;
    }
    if (g_state.packageConfigReady) {
        CCLog("----------init package config is ready------------");
        if (!getLoginPage()) addLoginPage();
        return;
    }
    // Shown first: a configuration that is ready at once answers before the call returns.
    showWaiting(kWaitPackageConfig);
    if (g_services.initPackageConfig)
        g_services.initPackageConfig(this, static_cast<SEL_PackageConfigResult>(&LoadingScene::onPackageConfigResult));
    else
        onPackageConfigResult(0, nullptr);
}

void LoadingScene::onPackageConfigResult(int result, const std::string*) {
    if (g_state.packageConfigReady) {
        CCLog("receive init package config result message, but is already---------------");
        return;
    }
    hideWaiting();
    if (result == 0) {
        g_state.packageConfigReady = true;
        checkVersion();
    } else if (isNetworkAvailable()) {
        showRetryAlert(callfunc_selector(LoadingScene::init_package_config));
    } else {
        showNetworkUnavailableAlert();
    }
}

void LoadingScene::checkVersion() {
    if (g_state.versionChecked) {
        CCLog("check version is already-----------------------");
        return;
    }
    const std::string sourceCode = hasPlatform() ? ask(g_services.sourceCode, std::string()) : std::string();
    const std::string bundleIdentifier = ask(g_services.bundleIdentifier, std::string());
    if (hasPlatform() && ask(g_services.isUpdateByPlatform, false)) {
        g_state.versionChecked = true;
        const auto& editions = g_services.updateTextEditions;
        const bool edition = std::find(editions.begin(), editions.end(), bundleIdentifier) != editions.end();
        showWaiting(edition ? kWaitVersionEdition : kWaitVersion);
        ResourceUpdater::getInstance()->checkResourceUpdate();
        return;
    }
    // Shown first: a check that cannot be sent is answered before the call returns.
    showWaiting(kWaitVersion);
    LoginHandler* login = LoginHandler::getInstance();
    login->checkUpdate(login->getPlatformId(), bundleIdentifier, ask(g_services.bundleVersion, std::string()), kDevice,
                       sourceCode);
}

void LoadingScene::onVersionChecked(CCObject* answer, CCString* url) {
    // A newer package is a flag, a failed check its code.
    CCBool* newer = dynamic_cast<CCBool*>(answer);
    if (newer && newer->getValue() && url) {
        // Either way the check is over: the install question, or the reason there is none, is shown
        // in the waiting indicator's place.
        hideWaiting();
        if (g_services.openInstallUrl && !g_services.openInstallUrl(url->getCString())) {
            // The newer package cannot be offered: the player is told why and can ask again.
            run(g_services.showAlert, text(kUntrustedPackageTitle), text(kUntrustedPackageMessage), text(kRetryButton),
                this, callfunc_selector(LoadingScene::checkVersion));
            return;
        }
        g_state.versionChecked = true;
        return;
    }
    if (dynamic_cast<CCInteger*>(answer)) {
        hideWaiting();
        if (isNetworkAvailable())
            showRetryAlert(callfunc_selector(LoadingScene::checkVersion));
        else
            showNetworkUnavailableAlert();
        return;
    }
    ResourceUpdater::getInstance()->checkResourceUpdate();
}

void LoadingScene::onResourceCheckResult(CCObject* answer, CCInteger* size) {
    hideWaiting();
    // An update to make is a flag with its size, a cause the updater names a text, a failure its code.
    CCBool* update = dynamic_cast<CCBool*>(answer);
    if (update && update->getValue() && size) return;
    // The updater could not decide and names its cause.
    if (CCString* cause = dynamic_cast<CCString*>(answer)) {
        run(g_services.showAlert, text(kUpdateFailedTitle), std::string(cause->getCString()), text(kRetryButton), this,
            callfunc_selector(LoadingScene::retryResourceCheck));
        return;
    }
    CCInteger* failure = dynamic_cast<CCInteger*>(answer);
    if (failure && failure->getValue() != 0) {
        showRetryAlert(callfunc_selector(LoadingScene::retryResourceCheck));
        return;
    }
    if (!ResourceUpdater::getInstance()->checkLocalVersion()) startLoadServerList();
}

void LoadingScene::retryResourceCheck() {
    showWaiting(kWaitVersion);
    ResourceUpdater::getInstance()->checkResourceUpdate();
}

void LoadingScene::startLoadServerList() {
    if (g_state.serverListHandled || g_state.serverListRequesting) return;
    g_state.serverListRequesting = true;
    GameConfig* config = GameConfig::getInstance();
    config->setServerListPending(false);
    CCLog("start load server list-------------------------------------");
    if (config->requestServerList()) {
        hideWaiting();
        showWaiting(kWaitServerList);
    }
}

void LoadingScene::onServerListFailed() {
    hideWaiting();
    g_state.serverListRequesting = false;
    showRetryAlert(callfunc_selector(LoadingScene::startLoadServerList));
}

void LoadingScene::onServerList() {
    hideWaiting();
    g_state.serverListRequesting = false;
    if (g_state.serverListHandled) return;
    g_state.serverListHandled = true;
    if (CCNode* page = getLoginPage()) {
        GameConfig* config = GameConfig::getInstance();
        const ServerCfgData* last = config->getServerCfgData(LocalSetting::getInteger(LocalSetting::kLastServerId));
        const ServerCfgData* chosen = last ? last : config->getServerCfgData(config->getDefaultServerIdValue());
        if (chosen) run(g_services.selectServer, page, *chosen);
        run(g_services.refreshServerList, page);
    }
    hideWaiting();
    g_state.serverListReceived = true;
    tryShowStartupNotice();
    loadConfigs();
}

void LoadingScene::onStartupNotice(CCString* title, CCString* content) {
    if (!title || !content) return;
    m_strNoticeTitle = title->getCString();
    m_strNoticeContent = content->getCString();
    g_state.noticeReceived = true;
    tryShowStartupNotice();
}

void LoadingScene::tryShowStartupNotice() {
    if (g_state.noticeShown || !g_state.serverListReceived || !g_state.noticeReceived || !m_bAllLoaded) return;
    if (ask(g_services.packageSource, 0) != kNoticeHiddenPackageSource)
        CCMessageBox(m_strNoticeContent.c_str(), m_strNoticeTitle.c_str());
    g_state.noticeShown = true;
}

void LoadingScene::loadConfigs() {
    CCLog("load configs1=======================%ld", static_cast<long>(std::time(nullptr)));
    startLoadConfigs();
    CCLog("load configs2=======================%ld", static_cast<long>(std::time(nullptr)));
    hideWaiting();
}

void LoadingScene::startLoadConfigs() {
    createProgressIndicator();
    CCLog("init XMLList----------------------1");
    if (m_pTableLoader) return;
    m_pTableLoader = StartupTableLoader::create();
    m_pTableLoader->retain();
    m_nLoadedImages = 0;
    m_pTableLoader->start(CCDirector::sharedDirector()->getScheduler(), this,
                          callfuncO_selector(LoadingScene::onTablesLoaded));
    m_nFileCount = static_cast<int>(m_pTableLoader->getTotal());
    schedule(schedule_selector(LoadingScene::updateLoadResouceProgress));
    CCLog("init XMLList----------------------2");
}

void LoadingScene::createProgressIndicator() {
    if (getChildByTag(kProgressTag)) return;
    CCSprite* circle = CCSprite::create("ui_res/loading/loadingcircle.png.mine");
    CCNode* container = CCNode::create();
    const CCSize size = circle ? circle->getContentSize() : CCSize();
    container->setContentSize(size);
    container->setAnchorPoint(CCPoint(0.5f, 0.5f));
    container->setPosition(CCPoint(getContentSize().width * 0.5f, getContentSize().height * 0.3f));
    addChild(container, 1, kProgressTag);
    const CCPoint centre(size.width * 0.5f, size.height * 0.5f);
    if (circle) {
        circle->setPosition(centre);
        container->addChild(circle);
        circle->runAction(CCRepeatForever::create(
            CCSequence::create(CCRotateTo::create(0.5f, 180), CCRotateTo::create(0.5f, 360), nullptr)));
    }
    const char* font = CCLabelTTFLoaderExt::getDefaultFontName();
    CCLabelTTFEx* percent = CCLabelTTFEx::create("0%", font, 24);
    percent->setPosition(centre);
    container->addChild(percent, 10, kPercentTag);
    m_pStatusLabel = CCLabelTTFEx::create(text(kStatusText).c_str(), font, 28);
    m_pStatusLabel->setFontEffect(CCLabelTTFEx::kFontEffectStroke, ccColor3B{0, 0, 0});
    m_pStatusLabel->setPosition(CCPoint(size.width * 0.5f, -70));
    container->addChild(m_pStatusLabel, 10);
}

void LoadingScene::onTablesLoaded(CCObject*) { loadImages(); }

void LoadingScene::loadImages() {
    if (m_bImagesStarted) return;
    m_bImagesStarted = true;
    for (const char* image : kStartupImages)
        m_imageLoader.loadTexture(image, this,
                                  static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&LoadingScene::onImageLoaded));
}

void LoadingScene::onImageLoaded(const char* name, CCObject* texture) {
    const std::string image = name ? name : "";
    // The start-up sheets stay in memory for the rest of the client's run.
    if (image != "ui_login.webp" && image != "ui_select_hero.png.mine" && texture && texture->retainCount() <= 1) {
        texture->retain();
        g_startupSheets.push_back(texture);
    }
    ++m_nLoadedImages;
    if (getLoadedCount() >= m_nImageCount + m_nFileCount) m_bAllLoaded = true;
}

void LoadingScene::updateLoadResouceProgress(float) {
    CCNode* container = getChildByTag(kProgressTag);
    CCLabelTTF* label = container ? dynamic_cast<CCLabelTTF*>(container->getChildByTag(kPercentTag)) : nullptr;
    const int target = static_cast<int>(100.0 / (m_nImageCount + m_nFileCount) * getLoadedCount() + 0.5);
    m_nShownPercent = std::min(std::min(m_nShownPercent + 1, target), 100);
    if (label) {
        label->setString((std::to_string(m_nShownPercent) + "%").c_str());
        label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    if (m_nShownPercent < 100) return;
    unschedule(schedule_selector(LoadingScene::updateLoadResouceProgress));
    if (container) container->removeFromParentAndCleanup(true);
    m_pStatusLabel = nullptr;
    addLoginPage();
    tryShowStartupNotice();
    schedule(schedule_selector(LoadingScene::asyn_load_image_finished), 0.15f);
}

void LoadingScene::asyn_load_image_finished(float) {
    // The platform's login view waits while a system alert (the start-up notice) stands: under it
    // its automatic login would run unseen, and its panels could not be touched.
    if (ask(g_services.alertShown, false)) return;
    unschedule(schedule_selector(LoadingScene::asyn_load_image_finished));
    CCLog("enter LoadingScene::asyn_load_image_finished-------------------------------1");
    if (hasPlatform()) run(g_services.openLoginView);
    CCLog("enter LoadingScene::asyn_load_image_finished-------------------------------2");
}

void LoadingScene::addLoginPage() {
    CCNode* page = ask(g_services.createLoginPage, static_cast<CCNode*>(nullptr));
    if (page)
        addChild(page, 1, kLoginPageTag);
    else
        CCLogError("LoadingScene: the login page cannot be created");
}

void LoadingScene::showRetryAlert(SEL_CallFunc retry) {
    run(g_services.showAlert, text(kRetryTitle), text(kRetryMessage), text(kRetryButton), this, retry);
}

void LoadingScene::showWaiting(unsigned textId) const { run(g_services.showWaitingHud, text(textId)); }

void LoadingScene::hideWaiting() const { run(g_services.hideWaitingHud); }

void LoadingScene::onPlatformLoggedIn() {
    if (CCNode* page = getLoginPage()) run(g_services.onPlatformLoginSucceeded, page);
}

void LoadingScene::onPlatformLoginFailed(CCString* code) {
    if (CCNode* page = getLoginPage())
        run(g_services.onPlatformLoginFailed, page, code ? code->intValue() : -1, text(kPlatformLoginFailedText));
}

void LoadingScene::onPlatformLoginRefreshed() {
    CCNode* page = getLoginPage();
    if (!page) return;
    run(g_services.setMenuEnabled, page, true);
    run(g_services.refreshAccount, page);
}

void LoadingScene::letLoginPageGo() {
    CCNode* page = getLoginPage();
    if (!page) return;
    removeChild(page, true);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_login.plist");
}

void LoadingScene::onRoleChanged() {
    TaskSenders::sendTaskList();
    letLoginPageGo();
}
