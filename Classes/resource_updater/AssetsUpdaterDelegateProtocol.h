#ifndef CLASSES_RESOURCE_UPDATER_ASSETSUPDATERDELEGATEPROTOCOL_H
#define CLASSES_RESOURCE_UPDATER_ASSETSUPDATERDELEGATEPROTOCOL_H

// Progress and outcome of a resource update.
class AssetsUpdaterDelegateProtocol {
public:
    virtual void onNewVersion(int fileCount, unsigned totalBytes) = 0;
    virtual void onNoNewVersion() = 0;
    // The check cannot decide: the manifest that arrived cannot be read, or its address is not one
    // updates may come from. Nothing changed on the device.
    virtual void onCheckFailed(int errorCode) = 0;
    virtual void onUpdateError(int errorCode) = 0;
    virtual void onUpdateProgress(int percent) = 0;
    virtual void onDownloadProgress(unsigned done, unsigned total, double bytesPerSecond) = 0;
    virtual void onUpdateSuccess() = 0;
    virtual void onUnzipProgress(const char* fileName, int percent, const char* archivePath) = 0;
    virtual void onUnzipSuccess(const char* fileName, const char* archivePath) = 0;
    virtual void onUnzipError(const char* fileName, const char* archivePath) = 0;

protected:
    ~AssetsUpdaterDelegateProtocol() {}
};

#endif
