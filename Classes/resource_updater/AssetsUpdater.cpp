#include "AssetsUpdater.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "base/net/Downloader.h"
#include "base/net/NetManager.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"
#include "utilities/FilePath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kVersionFileTag[] = "assets-version-file";
const char kFileTagPrefix[] = "assets:|";
const char kManifestCopy[] = "version/version-file.xml";
const char kLocalRecord[] = "version/version-file-stats.plist";

bool beginsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string directoryOf(const std::string& path) {
    const std::string normal = slashes(path);
    const size_t slash = normal.find_last_of('/');
    return slash == std::string::npos || slash + 1 == normal.size() ? normal : normal.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string writablePath() { return engine::CCFileUtils::sharedFileUtils()->getWritablePath(); }

// The base URL with a pending file's remote path below it.
std::string belowBase(std::string base, const std::string& remotePath) {
    if (!base.empty() && base.back() == '/') base.pop_back();
    const std::string remote = slashes(remotePath);
    if (remote.empty()) return base;
    return remote[0] == '/' ? base + remote : base + "/" + remote;
}

std::string pendingText(engine::CCDictionary* record, const char* key) {
    const engine::CCString* value = record->valueForKey(key);
    return value != nullptr ? value->getCString() : "";
}

// The manifest's size of a pending file, which bounds its download; 0 when it gives none.
uint64_t expectedSize(engine::CCDictionary* record) {
    const long long size = std::strtoll(pendingText(record, "size").c_str(), nullptr, 10);
    return size > 0 ? static_cast<uint64_t>(size) : 0;
}

// The error code of a failed download.
int errorOfDownload(const net::stDownloadUrl& item) {
    switch (item.cause) {
        case net::stDownloadUrl::kNoSpace:
            return AssetsUpdater::kNoSpace;
        case net::stDownloadUrl::kUnreachable:
            return AssetsUpdater::kUnreachable;
        case net::stDownloadUrl::kTooLarge:
            return AssetsUpdater::kTooLarge;
        case net::stDownloadUrl::kCannotWrite:
            return AssetsUpdater::kCannotWrite;
        default:
            return item.result == -1 ? AssetsUpdater::kCannotWrite : AssetsUpdater::kDownloadFailed;
    }
}

// The error code of an archive that was not unpacked.
int errorOfUnpack(UnpackResult result) {
    switch (result) {
        case UnpackResult::kNoSpace:
            return AssetsUpdater::kNoSpace;
        case UnpackResult::kCannotWrite:
            return AssetsUpdater::kCannotWrite;
        case UnpackResult::kTooLarge:
            return AssetsUpdater::kArchiveTooLarge;
        default:
            return AssetsUpdater::kCannotUnpack;
    }
}

}  // namespace

AssetsUpdater::AssetsUpdater(const char* storageDirectory, const char* manifestUrl, const char* baseUrl)
    : m_manifestUrl(manifestUrl ? manifestUrl : ""),
      m_baseUrl(baseUrl ? baseUrl : ""),
      m_storageDirectory(storageDirectory ? storageDirectory : ""),
      m_manifest(new AssetsManifest()) {
    if (!m_storageDirectory.empty()) {
        setManifestCopyPath();
        m_manifest->setStorageDirectory(m_storageDirectory);
        if (m_manifest->getLocalPath().empty()) {
            m_manifest->setLocalPath(joinPath(m_storageDirectory.c_str(), kLocalRecord, nullptr));
        }
    }
    NetManager::getInstance()->addDownloadDelegate(this);
}

AssetsUpdater::~AssetsUpdater() {
    m_manifest->saveLocal();
    m_manifest->releaseAll();
    NetManager::getInstance()->removeDownloadDelegate(this);
    if (m_openUnzipJobs > 0) scheduler()->unscheduleSelector(schedule_selector(AssetsUpdater::update), this);
    m_unzipWorker.reset();
}

engine::CCScheduler* AssetsUpdater::scheduler() const {
    return m_scheduler != nullptr ? m_scheduler : engine::CCDirector::sharedDirector()->getScheduler();
}

void AssetsUpdater::setManifestCopyPath() {
    m_manifestPath = joinPath(m_storageDirectory.c_str(), kManifestCopy, nullptr);
    createDirectories(directoryOf(m_manifestPath).c_str());
    m_manifest->setManifestPath(m_manifestPath);
}

void AssetsUpdater::setVersionFileUrl(const char* url) {
    if (url != nullptr) m_manifestUrl = url;
}

void AssetsUpdater::setBaseUrl(const char* url) {
    if (url != nullptr) m_baseUrl = url;
}

int AssetsUpdater::downloadVersionFile() {
    if (m_manifestUrl.empty()) return 0;
    const std::string refusal = m_sources.refusal(m_manifestUrl);
    if (!refusal.empty()) {
        engine::CCLogError("update manifest %s refused: %s", m_manifestUrl.c_str(), refusal.c_str());
        reportCheckFailure(kUntrustedHost);
        return 1;
    }
    setManifestCopyPath();
    return NetManager::getInstance()->downloadFile(kVersionFileTag, m_manifestUrl.c_str(), m_manifestPath.c_str());
}

void AssetsUpdater::reportCheckFailure(int errorCode) {
    if (m_delegate != nullptr) m_delegate->onCheckFailed(errorCode);
}

void AssetsUpdater::reportDecision() {
    if (getPendingFileCount() > 0) {
        m_delegate->onNewVersion(getPendingFileCount(), getPendingSize());
    } else {
        addStorageSearchPath();
        m_delegate->onNoNewVersion();
    }
}

int AssetsUpdater::checkLocalVersion() {
    setManifestCopyPath();
    if (m_localChecked || m_manifest->loadRemote(m_manifestPath) != 1) return 0;
    m_localChecked = true;
    if (m_delegate == nullptr) return 0;
    const bool pending = getPendingFileCount() > 0;
    reportDecision();
    applyManifestBaseUrl();
    return pending ? 1 : 0;
}

int AssetsUpdater::startUpdate() {
    engine::CCDictionary* pending = m_manifest->getPending();
    if (pending == nullptr) return 0;
    applyManifestBaseUrl();
    m_errorCode = kNoError;
    m_speed = 0.0;
    m_failed = m_succeeded = m_queued = 0;
    m_completedBytes = 0;
    m_totalBytes = getPendingSize();

    const std::string writable = writablePath();
    if (!beginsWith(m_storageDirectory, writable.c_str())) {
        m_storageDirectory = joinPath(writable.c_str(), m_storageDirectory.c_str(), nullptr);
    }
    createDirectories(m_storageDirectory.c_str());

    if (m_delegate != nullptr) {
        m_delegate->onUpdateProgress(0);
        m_delegate->onDownloadProgress(0, m_totalBytes, 0.0);
    }
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(pending, element) {
        const std::string path = element->getStrKey();
        auto* record = static_cast<engine::CCDictionary*>(element->getObject());
        const std::string tag = kFileTagPrefix + path;
        const std::string url = fileUrl(path, record);
        m_queued += 1;
        if (url.empty()) {
            onFileRefused();
            continue;
        }
        createDirectories(directoryOf(path).c_str());
        NetManager::getInstance()->downloadFile(tag.c_str(), url.c_str(), path.c_str(), expectedSize(record));
    }
    // Nothing left to fetch (a try after everything arrived, or every address refused): the update
    // ends at once, so a page opened for it never waits for an answer that no download will give.
    if (allReported()) checkCompletion();
    return 1;
}

// A file's own URL replaces the location below the base URL; either must lead to a host updates
// may come from.
std::string AssetsUpdater::fileUrl(const std::string& path, engine::CCDictionary* record) const {
    const std::string own = pendingText(record, "url");
    const std::string url = own.empty() ? belowBase(m_baseUrl, pendingText(record, "remote-path")) : own;
    const std::string refusal = m_sources.refusal(url);
    if (refusal.empty()) return url;
    engine::CCLogError("update file %s not fetched from %s: %s", path.c_str(), url.c_str(), refusal.c_str());
    return "";
}

void AssetsUpdater::onFileRefused() {
    m_errorCode = kUntrustedHost;
    m_failed += 1;
}

void AssetsUpdater::addStorageSearchPath() {
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    std::vector<std::string> paths = files->getSearchPaths();
    if (!paths.empty() && paths.front() == m_storageDirectory) return;
    paths.insert(paths.begin(), m_storageDirectory);
    files->setSearchPaths(paths);
}

void AssetsUpdater::applyManifestBaseUrl() {
    const std::string base = m_manifest->getBaseUrl();
    if (base.empty() || base == m_baseUrl) return;
    const std::string refusal = m_sources.refusal(base);
    if (refusal.empty()) {
        m_baseUrl = base;
        return;
    }
    engine::CCLogError("the manifest's base URL %s is not used: %s", base.c_str(), refusal.c_str());
}

void AssetsUpdater::onVersionFileFinished(const net::stDownloadUrl& item) {
    if (item.result == 0) {
        if (m_manifest->loadRemote(item.path) != 1) {
            // Nothing of it is kept: the next start must not take the copy for an answer either.
            engine::CCLogError("update manifest %s from %s cannot be read: the check is not decided", item.path.c_str(),
                               m_manifestUrl.c_str());
            std::remove(item.path.c_str());
            reportCheckFailure(kUnreadableManifest);
            return;
        }
        if (m_delegate != nullptr) reportDecision();
        applyManifestBaseUrl();
        return;
    }
    if (m_delegate == nullptr) return;
    if (getPendingFileCount() < 1) {
        m_delegate->onNoNewVersion();
    } else {
        m_delegate->onNewVersion(getPendingFileCount(), getPendingSize());
    }
}

void AssetsUpdater::onDownloadFinished(const net::stDownloadUrl& item) {
    if (item.key == kVersionFileTag) {
        onVersionFileFinished(item);
        return;
    }
    if (!beginsWith(item.key, kFileTagPrefix)) return;
    if (item.result != 0) {
        m_errorCode = errorOfDownload(item);
        m_failed += 1;
        if (allReported() && m_openUnzipJobs == 0 && m_delegate != nullptr) m_delegate->onUpdateError(m_errorCode);
        return;
    }
    m_succeeded += 1;
    m_completedBytes += item.size;
    if (m_delegate != nullptr) {
        // Files of no size at all are done, not 0 of 0 (which has no whole percentage).
        const double whole = std::max(m_totalBytes, m_completedBytes);
        m_delegate->onUpdateProgress(whole > 0 ? static_cast<int>(m_completedBytes / whole * 100.0) : 100);
        m_delegate->onDownloadProgress(m_completedBytes, m_totalBytes, m_speed);
    }
    if (m_manifest->onFileDownloaded(item.path)) queueUnzip(item.path);
    checkCompletion();
}

void AssetsUpdater::checkCompletion() {
    if (m_openUnzipJobs > 0) return;
    if (m_manifest->getPending()->count() == 0) {
        addStorageSearchPath();
        if (m_delegate != nullptr) m_delegate->onUpdateSuccess();
    } else if (allReported() && m_delegate != nullptr) {
        m_delegate->onUpdateError(m_errorCode);
    }
}

void AssetsUpdater::onDownloadProgress(const std::string& tag, double received, double, double speed) {
    m_speed = speed;
    if (tag.size() < 8 || !beginsWith(tag, kFileTagPrefix) || m_delegate == nullptr) return;
    const double done = m_completedBytes + received;
    const double percent = m_totalBytes > 0 ? std::min(100.0, done / m_totalBytes * 100.0) : (done > 0 ? 100.0 : 0.0);
    m_delegate->onUpdateProgress(static_cast<int>(percent));
    m_delegate->onDownloadProgress(static_cast<unsigned>(done), m_totalBytes, speed);
}

void AssetsUpdater::queueUnzip(const std::string& archivePath) {
    if (m_unzipWorker == nullptr || m_unzipWorker->hasEnded()) m_unzipWorker.reset(new UnzipWorker(m_storageDirectory));
    if (m_openUnzipJobs == 0) scheduler()->scheduleSelector(schedule_selector(AssetsUpdater::update), this, 0, false);
    m_openUnzipJobs += 1;
    engine::CCDictionary* record =
        dynamic_cast<engine::CCDictionary*>(m_manifest->getPending()->objectForKey(archivePath));
    m_unzipWorker->queue(archivePath, record != nullptr ? expectedSize(record) : 0);
}

// Everything the worker has for the main thread by now: its statuses coalesce, so that is at most
// one percent and the ends of the jobs since the last frame.
void AssetsUpdater::update(float) {
    UnzipWorker::Status status;
    while (m_openUnzipJobs > 0 && m_unzipWorker != nullptr && m_unzipWorker->takeStatus(&status))
        deliverUnzipStatus(status);
}

void AssetsUpdater::deliverUnzipStatus(const UnzipWorker::Status& status) {
    const std::string name = fileNameOf(status.path);
    if (status.code == UnzipWorker::kFinished) {
        m_manifest->markInstalled(status.path);
        if (m_delegate != nullptr) m_delegate->onUnzipSuccess(name.c_str(), status.path.c_str());
    } else if (status.code == UnzipWorker::kFailed) {
        m_errorCode = errorOfUnpack(status.result);
        if (m_delegate != nullptr) m_delegate->onUnzipError(name.c_str(), status.path.c_str());
    } else {
        if (m_delegate != nullptr) m_delegate->onUnzipProgress(name.c_str(), status.percent, status.path.c_str());
        return;
    }
    onUnzipJobEnded();
}

void AssetsUpdater::onUnzipJobEnded() {
    m_openUnzipJobs -= 1;
    if (m_openUnzipJobs > 0) return;
    scheduler()->unscheduleSelector(schedule_selector(AssetsUpdater::update), this);
    if (m_manifest->getPending()->count() == 0) {
        if (m_errorCode == kNoError) {
            addStorageSearchPath();
            if (m_delegate != nullptr) m_delegate->onUpdateSuccess();
        } else if (m_delegate != nullptr) {
            m_delegate->onUpdateError(m_errorCode);
        }
    } else if (allReported() && m_delegate != nullptr) {
        m_delegate->onUpdateError(m_errorCode);
    }
    m_unzipWorker->requestStop();
}
