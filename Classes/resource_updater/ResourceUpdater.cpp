#include "ResourceUpdater.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "AssetsUpdater.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "LoginHandler.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "ResourceUpdatePage.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"
#include "utilities/TextHelpers.h"

using namespace engine;

namespace {

const unsigned kConfirmTitle = 43164;
const unsigned kConfirmMessage = 43163;
const unsigned kAlertButton = 43165;
const unsigned kFailureTitle = 43072;
const unsigned kFailureMessage = 43074;
const unsigned kCompleteText = 43070;
const unsigned kUnpackingText = 99931;
const unsigned kDamagedArchiveMessage = 920592;
const unsigned kArchiveTooLargeMessage = 920593;
const unsigned kOversizedFileMessage = 920594;
const unsigned kNoSpaceMessage = 920595;
const unsigned kUntrustedHostMessage = 920596;
const unsigned kUnreadableManifestMessage = 920597;
const unsigned kUnreachableMessage = 43077;
const unsigned kCannotWriteMessage = 43079;
const unsigned kQuitButton = 43080;
const unsigned kRetryWaitText = 43081;
const unsigned kRetryButton = 10018;
const int kFirstRetryDelay = 2;
const int kLongestRetryDelay = 60;
const char kDevice[] = "1";

const unsigned kKilo = 1024;
const unsigned kMega = 1048576;

ResourceUpdater* g_instance = nullptr;
bool g_exitHandlerSet = false;

}  // namespace

ResourceUpdater* ResourceUpdater::getInstance() {
    if (!g_instance) {
        g_instance = new ResourceUpdater();
        if (!g_exitHandlerSet) std::atexit(&ResourceUpdater::destroyInstance);
        g_exitHandlerSet = true;
    }
    return g_instance;
}

void ResourceUpdater::destroyInstance() {
    // The scheduler holds what it will call: a wait for the next try, or the end of an update.
    if (g_instance) {
        CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
        scheduler->unscheduleSelector(schedule_selector(ResourceUpdater::retryTick), g_instance);
        scheduler->unscheduleSelector(schedule_selector(ResourceUpdater::finishUpdate), g_instance);
    }
    CC_SAFE_RELEASE_NULL(g_instance);
}

ResourceUpdater::ResourceUpdater() { createAssetsUpdater(); }

ResourceUpdater::~ResourceUpdater() {
    closePage();
    CC_SAFE_RELEASE(m_pAssetsUpdater);
}

int ResourceUpdater::createAssetsUpdater() {
    if (m_pAssetsUpdater) return 1;
    const std::string storage = CCFileUtils::sharedFileUtils()->getWritablePath();
    m_pAssetsUpdater = new AssetsUpdater(storage.c_str(), "", "");
    m_pAssetsUpdater->setDelegate(this);
    applyPackageConfig();
    return 1;
}

void ResourceUpdater::applyPackageConfig() {
    m_pAssetsUpdater->setBaseUrl(call(m_services.resourcePackageUrl).c_str());
    m_pAssetsUpdater->setSourceFilter(
        UpdateSourceFilter(m_services.trustedUrls ? m_services.trustedUrls() : std::vector<std::string>()));
}

void ResourceUpdater::checkResourceUpdate() {
    createAssetsUpdater();
    // The resource base URL and the trusted hosts are known once the package configuration is ready.
    applyPackageConfig();
    const std::string bundleVersion = call(m_services.bundleVersion);
    if (compareVersions(m_pAssetsUpdater->getLocalBundleVersion(), bundleVersion) < 0) m_pAssetsUpdater->reset(1);
    LoginHandler* login = LoginHandler::getInstance();
    login->checkResourceUpdate(login->getPlatformId(), call(m_services.bundleIdentifier), bundleVersion, kDevice,
                               m_pAssetsUpdater->getLocalVersion(), call(m_services.packageType));
}

void ResourceUpdater::onResourceCheckResult(int hasUpdate, const char* manifestUrl) {
    if (hasUpdate == 1) {
        const bool withUrl = manifestUrl && *manifestUrl;
        if (!m_pAssetsUpdater || withUrl) {
            createAssetsUpdater();
            if (withUrl) m_pAssetsUpdater->setVersionFileUrl(manifestUrl);
        }
        // Without a manifest address nothing would ever answer: taken as a failed manifest download.
        if (m_pAssetsUpdater->downloadVersionFile()) return;
    }
    if (m_pAssetsUpdater && m_pAssetsUpdater->hasPendingFiles())
        onNewVersion(m_pAssetsUpdater->getPendingFileCount(), m_pAssetsUpdater->getPendingSize());
    else
        onNoNewVersion();
}

int ResourceUpdater::checkLocalVersion() { return m_pAssetsUpdater ? m_pAssetsUpdater->checkLocalVersion() : 0; }

void ResourceUpdater::closePage() {
    if (!m_pPage) return;
    if (m_pPage->getParent()) m_pPage->close();
    m_pPage->release();
    m_pPage = nullptr;
}

std::string ResourceUpdater::sizeText(unsigned bytes) {
    char text[64];
    if (bytes <= kKilo)
        std::snprintf(text, sizeof text, "%luB", static_cast<unsigned long>(bytes));
    else if (bytes <= kMega)
        std::snprintf(text, sizeof text, "%.2fKB", static_cast<double>(bytes * (1.0f / kKilo)));
    else
        std::snprintf(text, sizeof text, "%.2fMB", static_cast<double>(bytes * (1.0f / kMega)));
    return text;
}

std::string ResourceUpdater::progressText(unsigned done, unsigned total, double bytesPerSecond) {
    char amount[128];
    if (total > kMega)
        std::snprintf(amount, sizeof amount, "%.2f/%.2fMB", static_cast<double>(done * (1.0f / kMega)),
                      static_cast<double>(total * (1.0f / kMega)));
    else if (total > kKilo)
        std::snprintf(amount, sizeof amount, "%.2f/%.2fKB", static_cast<double>(done * (1.0f / kKilo)),
                      static_cast<double>(total * (1.0f / kKilo)));
    else
        std::snprintf(amount, sizeof amount, "%lu/%luB", static_cast<unsigned long>(done),
                      static_cast<unsigned long>(total));
    char speed[64];
    if (bytesPerSecond > kMega)
        std::snprintf(speed, sizeof speed, " %.2fMB/s", bytesPerSecond * (1.0 / kMega));
    else if (bytesPerSecond > kKilo)
        std::snprintf(speed, sizeof speed, " %.2fKB/s", bytesPerSecond * (1.0 / kKilo));
    else
        std::snprintf(speed, sizeof speed, " %.2fByte/s", bytesPerSecond);
    return std::string(amount) + speed;
}

void ResourceUpdater::showAlert(unsigned titleId, const std::string& message, SEL_CallFunc callback) {
    if (!m_services.showAlert) return;
    QorvLanguage* language = QorvLanguage::getInstance();
    m_services.showAlert(language->getText(titleId), message, language->getText(kAlertButton), this, callback);
}

void ResourceUpdater::onNewVersion(int fileCount, unsigned totalBytes) {
    Notification::post<kResourceCheckAnswered>(nullptr, CCBool::create(true), CCInteger::create(fileCount));
    m_nFileCount = fileCount;
    m_nTotalBytes = totalBytes;
    const std::string size = sizeText(totalBytes);
    const std::string message = QorvLanguage::getInstance()->getTextWithStrings(kConfirmMessage, {size.c_str()});
    showAlert(kConfirmTitle, message, callfunc_selector(ResourceUpdater::onConfirmUpdate));
}

void ResourceUpdater::onConfirmUpdate() {
    openPage();
    m_pAssetsUpdater->startUpdate();
}

void ResourceUpdater::openPage() {
    closePage();
    m_pPage = ResourceUpdatePage::create();
    if (m_pPage) {
        m_pPage->retain();
        m_pPage->show();
    }
}

int ResourceUpdater::retryDelay(int failures) {
    int delay = kFirstRetryDelay;
    for (int i = 1; i < failures && delay < kLongestRetryDelay; ++i) delay *= 2;
    return std::min(delay, kLongestRetryDelay);
}

void ResourceUpdater::onRetryUpdate() {
    openPage();
    m_nRetryWait = retryDelay(m_nFailures);
    showRetryWait();
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(ResourceUpdater::retryTick), this,
                                                                   1.0f, false);
}

void ResourceUpdater::showRetryWait() {
    if (!m_pPage) return;
    const std::string seconds = std::to_string(m_nRetryWait);
    m_pPage->setDescription(QorvLanguage::getInstance()->getTextWithStrings(kRetryWaitText, {seconds.c_str()}).c_str());
}

void ResourceUpdater::retryTick(float) {
    m_nRetryWait -= 1;
    if (m_nRetryWait > 0) return showRetryWait();
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ResourceUpdater::retryTick),
                                                                     this);
    if (m_pPage) m_pPage->setDescription("");
    m_pAssetsUpdater->startUpdate();
}

void ResourceUpdater::onQuitUpdate() {
    if (m_services.quit) m_services.quit();
}

void ResourceUpdater::onNoNewVersion() {
    m_pAssetsUpdater->addStorageSearchPath();
    Notification::post<kResourceCheckAnswered>(nullptr, CCBool::create(false));
}

void ResourceUpdater::onCheckFailed(int errorCode) {
    Notification::post<kResourceCheckAnswered>(nullptr, CCString::create(failureText(errorCode)),
                                               CCInteger::create(errorCode));
}

std::string ResourceUpdater::failureText(int errorCode) {
    // Each cause its own words; the rest the plain failure's.
    static const std::pair<int, unsigned> kCauses[] = {
        {AssetsUpdater::kNoSpace, kNoSpaceMessage},
        {AssetsUpdater::kUnreachable, kUnreachableMessage},
        {AssetsUpdater::kTooLarge, kOversizedFileMessage},
        {AssetsUpdater::kCannotUnpack, kDamagedArchiveMessage},
        {AssetsUpdater::kArchiveTooLarge, kArchiveTooLargeMessage},
        {AssetsUpdater::kUnreadableManifest, kUnreadableManifestMessage},
        {AssetsUpdater::kUntrustedHost, kUntrustedHostMessage},
        {AssetsUpdater::kCannotWrite, kCannotWriteMessage},
    };
    unsigned id = kFailureMessage;
    for (const auto& cause : kCauses)
        if (cause.first == errorCode) id = cause.second;
    return QorvLanguage::getInstance()->getText(id);
}

// Tells the cause, not the code; the player tries again, after a wait that grows with each failure,
// or leaves.
void ResourceUpdater::onUpdateError(int errorCode) {
    closePage();
    m_nFailures += 1;
    if (!m_services.showChoice) return;
    QorvLanguage* language = QorvLanguage::getInstance();
    m_services.showChoice(language->getText(kFailureTitle), failureText(errorCode), language->getText(kQuitButton),
                          language->getText(kRetryButton), this, callfunc_selector(ResourceUpdater::onQuitUpdate),
                          callfunc_selector(ResourceUpdater::onRetryUpdate));
}

void ResourceUpdater::onUpdateProgress(int percent) {
    if (m_pPage) m_pPage->setPercent(percent);
}

void ResourceUpdater::onDownloadProgress(unsigned done, unsigned total, double bytesPerSecond) {
    if (m_pPage) m_pPage->setDescription(progressText(done, total, bytesPerSecond).c_str());
}

void ResourceUpdater::onUpdateSuccess() {
    m_nFailures = 0;
    if (m_pPage) m_pPage->setDescription(QorvLanguage::getInstance()->getText(kCompleteText).c_str());
    CCDirector* director = CCDirector::sharedDirector();
    director->getScheduler()->scheduleSelector(schedule_selector(ResourceUpdater::finishUpdate), this,
                                               director->getDeltaTime(), false);
}

void ResourceUpdater::finishUpdate(float) {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ResourceUpdater::finishUpdate),
                                                                     this);
    Notification::postLater<kResourceUpdateFinished>();
    closePage();
}

void ResourceUpdater::onUnzipProgress(const char* fileName, int percent, const char*) {
    if (!m_pPage) return;
    const std::string text = QorvLanguage::getInstance()->getText(kUnpackingText) + (fileName ? fileName : "");
    m_pPage->setDescription(text.c_str());
    m_pPage->setPercent(percent);
}
