#include "SocialShareModel.h"

#include "ISharePlatform.h"
#include "MessageTips.h"
#include "NetworkAlert.h"
#include "NoticePadModel.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "WebReply.h"
#include "base/net/Downloader.h"
#include "base/net/NetManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "utilities/FilePath.h"

#include <json/value.h>

#include <cstdlib>
#include <ctime>
#include <unistd.h>

using namespace engine;

namespace {

const char* const kTag = "DOWN|social_share";
const char* const kPath = "images/share/getimages.php";
const char* const kFolder = "social/share";
const unsigned kRequestFailedText = 43073;

SocialShareModel* g_model = nullptr;
ISharePlatform* g_platform = nullptr;

int64_t systemClock() { return int64_t(std::time(nullptr)); }

// An integer, or a string holding a decimal integer; anything else is -1.
int codeOf(const Json::Value& code) {
    if (code.isInt()) return code.asInt();
    if (code.isUInt()) return int(code.asUInt());
    if (!code.isString()) return -1;
    const std::string text = code.asString();
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0' ? int(value) : -1;
}

CCString* stringAt(CCArray* array, unsigned index) {
    return index < array->count() ? static_cast<CCString*>(array->objectAtIndex(index)) : nullptr;
}

}  // namespace

// Made on first use; it lives as long as the process.
SocialShareModel* SocialShareModel::getInstance() {
    if (!g_model) g_model = new SocialShareModel();
    return g_model;
}

void SocialShareModel::purgeInstance() {
    if (!g_model) return;
    NetManager::getInstance()->removeHttpMessageDelegate(g_model);
    if (g_model->m_downloadDelegateRegistered) NetManager::getInstance()->removeDownloadDelegate(g_model);
    delete g_model;
    g_model = nullptr;
}

void SocialShareModel::setPlatform(ISharePlatform* platform) { g_platform = platform; }

ISharePlatform* SocialShareModel::platform() { return g_platform; }

SocialShareModel::SocialShareModel()
    : m_pImageUrls(CCArray::create()),
      m_pLocalImages(CCArray::create()),
      m_pPending(CCDictionary::create()),
      m_clock(&systemClock) {
    m_pImageUrls->retain();
    m_pLocalImages->retain();
    m_pPending->retain();
}

SocialShareModel::~SocialShareModel() {
    m_pImageUrls->release();
    m_pLocalImages->release();
    m_pPending->release();
}

std::string SocialShareModel::joinUrlPath(const std::string& base, const std::string& path) {
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/" + path;
}

std::string SocialShareModel::localPathOf(const std::string& url) {
    return writableFolderFile(kFolder, NoticePadModel::getFileNameOfUrl(url));
}

int SocialShareModel::refresh() {
    if (m_clock() - m_lastFetchTime < kReuseSeconds) return 0;
    const std::string url = joinUrlPath(g_platform ? g_platform->getWebBaseUrl() : std::string(), kPath);
    NetManager::getInstance()->addHttpMessageDelegate(this);
    NetManager::getInstance()->sendHttpRequest(kTag, url.c_str(), nullptr, nullptr);
    return 1;
}

CCString* SocialShareModel::getImageUrl(unsigned index) const { return stringAt(m_pImageUrls, index); }

CCString* SocialShareModel::getLocalImagePath(unsigned index) const { return stringAt(m_pLocalImages, index); }

unsigned SocialShareModel::getImageUrlCount() const { return m_pImageUrls->count(); }

unsigned SocialShareModel::getLocalImageCount() const { return m_pLocalImages->count(); }

// Only the replies to its own request concern the model.
void SocialShareModel::onHttpMessage(const char* tag, int code, const char* body, int length) {
    if (!tag || std::string(tag) != kTag) return;
    if (code != 0) {
        NetManager::getInstance()->removeHttpMessageDelegate(this);
        if (isNetworkAvailable())
            showMessageTips(QorvLanguage::getInstance()->getText(kRequestFailedText).c_str());
        else
            showNetworkUnavailableAlert();
        return;
    }
    parseReply(body, length);
}

void SocialShareModel::parseReply(const char* body, int length) {
    NetManager::getInstance()->removeHttpMessageDelegate(this);
    Json::Value root;
    if (!WebReply::parse(body, length, root) || !root.isObject())
        return showMessageTips(QorvLanguage::getInstance()->getText(920599).c_str());
    if (root["code"].isNull()) return showMessageTips(QorvLanguage::getInstance()->getText(920599).c_str());
    if (codeOf(root["code"]) != 0) return;
    const Json::Value& images = root["img"];
    if (images.isNull()) return showMessageTips(QorvLanguage::getInstance()->getText(920600).c_str());

    m_lastFetchTime = m_clock();
    m_pImageUrls->removeAllObjects();
    m_pLocalImages->removeAllObjects();
    for (const Json::Value& image : images) {
        if (!image.isString()) continue;
        const std::string url = image.asString();
        const std::string path = localPathOf(url);
        if (!path.empty()) {
            if (isFileAccessible(path.c_str(), F_OK))
                m_pLocalImages->addObject(CCString::create(path));
            else
                queueDownload(url, path);
        }
        m_pImageUrls->addObject(CCString::create(url));
    }
    if (m_pPending->count() == 0) Notification::post<kPicturesReady>();
}

void SocialShareModel::queueDownload(const std::string& url, const std::string& path) {
    if (!m_downloadDelegateRegistered) {
        NetManager::getInstance()->addDownloadDelegate(this);
        m_downloadDelegateRegistered = true;
    }
    NetManager::getInstance()->downloadFile(path.c_str(), url.c_str(), path.c_str());
    m_pPending->setObject(CCString::create(url), path);
}

void SocialShareModel::onDownloadFinished(const net::stDownloadUrl& item) { onDownloadSuccess(item); }

void SocialShareModel::onDownloadSuccess(const net::stDownloadUrl& item) {
    if (item.result != 0 || !m_pPending->objectForKey(item.path)) return;
    m_pLocalImages->addObject(CCString::create(item.path));
    Notification::post<kPicturesReady>();
    m_pPending->removeObjectForKey(item.path);
    if (m_pPending->count() > 0) return;
    NetManager::getInstance()->removeDownloadDelegate(this);
    m_downloadDelegateRegistered = false;
}
