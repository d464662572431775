#include "ClientLauncher.h"

#include "DesktopInput.h"

#include "AwardModel.h"
#include "BuddyDataManager.h"
#include "CCDirector.h"
#include "DynamicActivityModel.h"
#include "EliteDungeonManager.h"
#include "GameDataReset.h"
#include "IOSPlatformManager.h"
#include "LoadingScene.h"
#include "LoginHandler.h"
#include "LocalNotificationManager.h"
#include "MailDataManager.h"
#include "MessageDispatcher.h"
#include "NoticePadModel.h"
#include "NoticePage.h"
#include "OpenAnimationMask.h"
#include "PackageConfig.h"
#include "RankingActivityModel.h"
#include "ResourceUpdater.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "SevenGiftDataManager.h"
#include "TransparentMaskLayer.h"
#include "WaittingPage.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSRunLoop.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIScreen.h"
#include "base/net/NetManager.h"
#include "platform/ios/EAGLView.h"

#include <malloc.h>

#include <cstdio>

namespace {

// Blocks from this size up (decoded pictures, their texture uploads, sheets) get mappings of their
// own, given back to the system when freed. Without a fixed size malloc raises it to the largest
// block freed so far, and a 16 MiB sheet freed at the login page leaves the heap holding that room
// for the rest of the process.
constexpr int kOwnMappingBytes = 1 << 20;

void forgetAccountKeptOverRelogin() {
    BuddyDataManager::getInstance()->reset();
    MailDataManager::getInstance()->clear();
    SevenGiftDataManager::getInstance()->clear();
    AwardModel::getInstance()->clear();
    DynamicActivityModel::getInstance()->clear();
    RankingActivityModel::getInstance()->clear();
    EliteDungeonManager::getInstance()->reset();
}

// The layers that pages share and put on whichever scene shows them hold the director's scheduler,
// textures and shaders: they go with the director, and a client started after it makes its own.
// The scenes' exits, as the director ends, may still ask for them: they go once it has ended.
void releaseSharedLayers() {
    NoticePage::destroyInstance();
    TransparentMaskLayer::destroyInstance();
    OpenAnimationMask::clearInstance();
    WaittingPage::destroyInstance();
}

}  // namespace

ClientLauncher::ClientLauncher() = default;

ClientLauncher::~ClientLauncher() { shutDown(); }

bool ClientLauncher::prepareSandbox(const ClientOptions& options) {
    bool isDirectory = false;
    if (!options.bundle.empty()) {
        if (!NSFileManager::defaultManager().fileExistsAtPath(options.bundle, &isDirectory) || !isDirectory) {
            std::fprintf(stderr, "cardclient: bundle directory %s not found\n", options.bundle.c_str());
            return false;
        }
        NSBundle::setMainBundlePath(options.bundle);
    }
    const std::string home = options.homeOrDefault();
    if (!NSFileManager::defaultManager().createDirectoryAtPath(home, true)) {
        std::fprintf(stderr, "cardclient: cannot make the home directory %s\n", home.c_str());
        return false;
    }
    NSSetHomeDirectory(home);
    return true;
}

bool ClientLauncher::launch(const ClientOptions& options) {
    if (m_launched || !prepareSandbox(options)) return false;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    if (!options.webBase.empty())
        PackageConfig::getInstance()->setSettings(PackageConfig::settingsForBase(options.webBase));

    // A Retina phone screen: 320 x 480 points, 640 x 960 pixels.
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    UIApplication& application = UIApplication::sharedApplication();
    application.setDelegate(&m_controller);
    m_controller.setPlatformSdk(options.platformSdk);
    application.startEventDelivery(NSRunLoop::mainRunLoop());
    DesktopInput::install();
    if (!m_controller.didFinishLaunchingWithOptions(AppController::LaunchOptions())) {
        DesktopInput::uninstall();
        application.stopEventDelivery();
        application.setDelegate(nullptr);
        return false;
    }
    m_launched = true;
    return true;
}

void ClientLauncher::shutDown() {
    if (!m_launched) return;
    m_launched = false;
    UIApplication& application = UIApplication::sharedApplication();
    DesktopInput::uninstall();
    application.stopEventDelivery();
    application.setDelegate(nullptr);
    // The updater saves its record into the settings store and takes its page from the running
    // scene: it goes while both are there, before the director ends.
    ResourceUpdater::destroyInstance();
    // The account's state goes as at a return to the login page, and with it what a re-login keeps
    // (friends, mails, awards, activities): a client started after this one in the process (as a
    // test program starts many) finds none of it.
    resetGameData();
    forgetAccountKeptOverRelogin();
    // The notice pad opens by itself once in a run of the app, a process on the device: a client
    // started after this one opens it again.
    NoticePadModel::destroyInstance();
    // The receivers go with the run that registered them: a reply of a later connection in this
    // process reaches only those its own start-up registers.
    MessageDispatcher::getInstance()->forgetReceivers();
    LoginHandler::getInstance()->forgetSession();
    NetManager::getInstance()->dropHttpReplies();
    LocalNotificationManager::getInstance()->endRun();
    // An alert left on the screen answers to the pages and handlers of this run, which go.
    UIAlertView::removeAll();
    // The server's notice banner unschedules itself from the running director as it goes.
    ServerNoticeInfo::destroyInstance();
    LoadingScene::releaseStartupSheets();
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->end();
    director->mainLoop();
    releaseSharedLayers();
    SceneManager::getInstance()->forgetPages();
    m_controller.tearDown();
    // The platform back-end, with the SDK's views made for it, goes with the run and its root view:
    // a client started after this one installs the back-end its own options choose.
    IOSPlatformManager* platforms = IOSPlatformManager::getInstance();
    platforms->setPlatform(nullptr);
    platforms->setRootViewController(nullptr);
}

bool ClientLauncher::writeScreenshot(const std::string& path) const {
    const std::string directory = path.substr(0, path.rfind('/'));
    if (path.find('/') != std::string::npos &&
        !NSFileManager::defaultManager().createDirectoryAtPath(directory, true)) {
        std::fprintf(stderr, "cardclient: cannot make the screenshot directory %s\n", directory.c_str());
        return false;
    }
    const RootViewController* root = m_controller.viewController();
    const PresentedFrame* frame = root ? &root->view()->context()->lastPresentedFrame() : nullptr;
    if (!frame || frame->empty() || !frame->writePNG(path)) {
        std::fprintf(stderr, "cardclient: no frame written to %s\n", path.c_str());
        return false;
    }
    std::printf("cardclient: screenshot %s\n", path.c_str());
    return true;
}

long ClientLauncher::presentedFrames() const {
    const RootViewController* root = m_controller.viewController();
    return root ? root->view()->context()->presentedFrameCount() : 0;
}
