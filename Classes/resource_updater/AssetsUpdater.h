#ifndef CLASSES_RESOURCE_UPDATER_ASSETSUPDATER_H
#define CLASSES_RESOURCE_UPDATER_ASSETSUPDATER_H

#include "AssetsManifest.h"
#include "AssetsUpdaterDelegateProtocol.h"
#include "UnzipWorker.h"
#include "UpdateSourceFilter.h"

#include "base/net/DownloadDelegateProtocol.h"
#include "cocoa/CCObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class CCScheduler;
}

// Fetches the resource-update manifest, downloads the files it lists that are not installed yet
// into the storage directory and unpacks the archives among them.
class AssetsUpdater : public engine::CCObject, public net::DownloadDelegateProtocol {
public:
    // Why an update failed: a file cannot be written, a download failed (the server refused it or it
    // never arrived whole), the device has no room left for it, the server cannot be reached, a
    // file grew beyond its declared size, an archive is damaged, an archive would unpack to far
    // more than its size holds, the manifest cannot be read, an address leads to a host updates may
    // not come from.
    enum ErrorCode {
        kNoError = 0,
        kCannotWrite = 1,
        kDownloadFailed = 2,
        kNoSpace = 3,
        kUnreachable = 4,
        kTooLarge = 5,
        kCannotUnpack = 8,
        kArchiveTooLarge = 9,
        kUnreadableManifest = 10,
        kUntrustedHost = 11
    };

    AssetsUpdater(const char* storageDirectory, const char* manifestUrl, const char* baseUrl);
    ~AssetsUpdater() override;

    void update(float dt) override;
    void onDownloadFinished(const net::stDownloadUrl& item) override;
    void onDownloadProgress(const std::string& tag, double received, double expected, double speed) override;

    void setVersionFileUrl(const char* url);
    void setBaseUrl(const char* url);
    void setDelegate(AssetsUpdaterDelegateProtocol* delegate) { m_delegate = delegate; }
    // Where the manifest and the files may come from; nothing is followed until this is set.
    void setSourceFilter(const UpdateSourceFilter& filter) { m_sources = filter; }
    // The scheduler that runs update while archives unpack; the director's unless set.
    void setScheduler(engine::CCScheduler* scheduler) { m_scheduler = scheduler; }

    int downloadVersionFile();
    int checkLocalVersion();
    int startUpdate();
    std::string getLocalVersion() { return m_manifest->getLocalVersion(); }
    std::string getLocalBundleVersion() { return m_manifest->getLocalBundleVersion(); }
    void reset(int deleteFiles) { m_manifest->reset(deleteFiles); }
    bool hasPendingFiles() { return getPendingFileCount() > 0; }
    int getPendingFileCount() { return m_manifest->getPendingCount(); }
    unsigned getPendingSize() { return m_manifest->getPendingSize(); }
    bool isAllUpdated() { return m_manifest->isAllUpdated(); }
    void addStorageSearchPath();
    void applyManifestBaseUrl();
    void queueUnzip(const std::string& archivePath);

    const std::string& getBaseUrl() const { return m_baseUrl; }

private:
    void setManifestCopyPath();
    void reportDecision();
    void onVersionFileFinished(const net::stDownloadUrl& item);
    void reportCheckFailure(int errorCode);
    // The download address of a pending file; empty, with a log line, when it may not be followed.
    std::string fileUrl(const std::string& path, engine::CCDictionary* record) const;
    void onFileRefused();
    void checkCompletion();
    bool allReported() const { return m_failed + m_succeeded >= m_queued; }
    void deliverUnzipStatus(const UnzipWorker::Status& status);
    void onUnzipJobEnded();
    engine::CCScheduler* scheduler() const;

    std::string m_manifestUrl;
    std::string m_baseUrl;
    std::string m_storageDirectory;
    std::string m_manifestPath;
    std::unique_ptr<AssetsManifest> m_manifest;
    AssetsUpdaterDelegateProtocol* m_delegate = nullptr;
    int m_failed = 0;
    int m_succeeded = 0;
    int m_queued = 0;
    uint32_t m_completedBytes = 0;
    uint32_t m_totalBytes = 0;
    double m_speed = 0.0;
    int m_errorCode = kNoError;
    bool m_localChecked = false;
    std::unique_ptr<UnzipWorker> m_unzipWorker;
    int m_openUnzipJobs = 0;
    engine::CCScheduler* m_scheduler = nullptr;
    UpdateSourceFilter m_sources;
};

#endif
