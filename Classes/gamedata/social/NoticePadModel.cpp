#include "NoticePadModel.h"

#include "NoticePadImageInfo.h"
#include "NoticePadInfo.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "base/net/Downloader.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"
#include "utilities/CCXmlExt.h"
#include "utilities/FilePath.h"

#include <unistd.h>

#include <cstdlib>

using namespace engine;

namespace {

const char* const kLocalNotices = "zconfig/noticepad.xml";
const char* const kAdFolder = "noticepad/ad";
const uint32_t kImageUnit = 1;

NoticePadModel* g_model = nullptr;
bool g_exitHandlerSet = false;

}  // namespace

NoticePadModel* NoticePadModel::getInstance() {
    if (!g_model) {
        g_model = new NoticePadModel();
        if (!g_exitHandlerSet) std::atexit(&NoticePadModel::destroyInstance);
        g_exitHandlerSet = true;
    }
    return g_model;
}

void NoticePadModel::destroyInstance() {
    delete g_model;
    g_model = nullptr;
}

NoticePadModel::NoticePadModel()
    : m_pImages(CCArray::create()), m_pNotices(CCArray::create()), m_pPending(CCDictionary::create()) {
    m_pImages->retain();
    m_pNotices->retain();
    m_pPending->retain();
    loadLocalNotices();
}

NoticePadModel::~NoticePadModel() {
    if (m_bRegistered) NetManager::getInstance()->removeDownloadDelegate(this);
    m_pImages->release();
    m_pNotices->release();
    m_pPending->release();
}

void NoticePadModel::loadLocalNotices() {
    tinyxml2::XMLDocument* document = loadXmlDocument(kLocalNotices, 1);
    if (!document) return;
    for (tinyxml2::XMLElement* row = getFirstChildElement(getDocRootElement(document)); row;
         row = getNextSiblingElement(row))
        m_pNotices->addObject(
            NoticePadInfo::create(getNodePropForChar(row, "title"), getNodePropForChar(row, "comment")));
    releaseXmlDocument(document);
}

void NoticePadModel::initWithMessage(const brel::S2C_GetNoticePad& message) {
    m_pImages->removeAllObjects();
    m_pNotices->removeAllObjects();
    for (const out_base::NoticePadUnit& unit : message.notice_infos()) {
        if (unit.type() != kImageUnit) {
            m_pNotices->addObject(NoticePadInfo::create(unit.title(), unit.content()));
            continue;
        }
        const std::string path = getAdImagePath(getFileNameOfUrl(unit.content()));
        if (!path.empty() && !isFileAccessible(path.c_str(), F_OK)) download(unit.content(), path);
        m_pImages->addObject(NoticePadImageInfo::create(unit.title(), unit.content(), path));
    }
}

void NoticePadModel::download(const std::string& url, const std::string& path) {
    if (!m_bRegistered) {
        NetManager::getInstance()->addDownloadDelegate(this);
        m_bRegistered = true;
    }
    NetManager::getInstance()->downloadFile(path.c_str(), url.c_str(), path.c_str());
    m_pPending->setObject(CCString::create(url), path);
}

void NoticePadModel::onDownloadFinished(const net::stDownloadUrl& item) { onDownloadSuccess(item); }

void NoticePadModel::onDownloadSuccess(const net::stDownloadUrl& item) {
    if (item.result != 0 || !m_pPending->objectForKey(item.path)) return;
    Notification::post<kPictureDownloaded>(nullptr, CCInteger::create(item.result), CCString::create(item.path));
    m_pPending->removeObjectForKey(item.path);
    if (m_pPending->count() > 0) return;
    NetManager::getInstance()->removeDownloadDelegate(this);
    m_bRegistered = false;
}

std::string NoticePadModel::getFileNameOfUrl(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

// The server names the file: it must stay a plain name inside the folder.
std::string NoticePadModel::getAdImagePath(const std::string& fileName) {
    return writableFolderFile(kAdFolder, fileName);
}

unsigned NoticePadModel::getNoticeInfoCount() const { return m_pNotices->count(); }

NoticePadInfo* NoticePadModel::getNoticeInfo(unsigned index) const {
    return index < m_pNotices->count() ? static_cast<NoticePadInfo*>(m_pNotices->objectAtIndex(index)) : nullptr;
}

unsigned NoticePadModel::getImageInfoCount() const { return m_pImages->count(); }

NoticePadImageInfo* NoticePadModel::getImageInfo(unsigned index) const {
    return index < m_pImages->count() ? static_cast<NoticePadImageInfo*>(m_pImages->objectAtIndex(index)) : nullptr;
}
