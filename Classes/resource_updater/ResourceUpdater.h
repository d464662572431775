#pragma once

#include <string>

#include "AssetsUpdaterDelegateProtocol.h"
#include "ResourceUpdaterServices.h"
#include "cocoa/CCObject.h"

class AssetsUpdater;
class ResourceUpdatePage;

// Runs the resource update of the start-up: asks the game's web service whether new resources
// exist, lets the assets updater fetch the manifest and its files after the player confirmed the
// size, and shows the update page while they download and unpack. The loading scene hears how
// things stand through notification 1392 (the check's answer) and 1393 (the update finished).
class ResourceUpdater : public engine::CCObject, public AssetsUpdaterDelegateProtocol {
public:
    static ResourceUpdater* getInstance();
    // Saves the local record and lets the updater go. The app calls it on its way out, while the
    // engine and the settings store are still there; the exit handler then finds nothing to do.
    static void destroyInstance();

    void setServices(const ResourceUpdaterServices& services) { m_services = services; }
    const ResourceUpdaterServices& getServices() const { return m_services; }

    int createAssetsUpdater();
    void checkResourceUpdate();
    // The answer of "check_resource_update"; an empty URL keeps the manifest address of before.
    void onResourceCheckResult(int hasUpdate, const char* manifestUrl);
    // Update work left on the device from an earlier run: non-zero when a confirmation is shown.
    int checkLocalVersion();
    void closePage();

    void onNewVersion(int fileCount, unsigned totalBytes) override;
    void onNoNewVersion() override;
    // The loading scene tells the cause and offers to ask again.
    void onCheckFailed(int errorCode) override;
    void onUpdateError(int errorCode) override;
    void onUpdateProgress(int percent) override;
    void onDownloadProgress(unsigned done, unsigned total, double bytesPerSecond) override;
    void onUpdateSuccess() override;
    void onUnzipProgress(const char* fileName, int percent, const char* archivePath) override;
    void onUnzipSuccess(const char*, const char*) override {}
    void onUnzipError(const char*, const char*) override {}

    // The confirmation's button: the page, and the downloads at once.
    void onConfirmUpdate();
    // The failure alert's buttons. Trying again opens the page and starts once the wait that the
    // failures so far call for has passed; quitting ends the app.
    void onRetryUpdate();
    void onQuitUpdate();
    void finishUpdate(float dt);
    void retryTick(float dt);

    // The seconds the next try waits after this many failed updates in a row: twice as long after
    // each, from 2 s up to a minute.
    static int retryDelay(int failures);
    // The failure alert's message for the error code of a failed update.
    static std::string failureText(int errorCode);

    // "1024B", "1.00KB", "1.00MB": the download size of the confirmation.
    static std::string sizeText(unsigned bytes);
    // "3.00/5.00MB 1.50KB/s": the amount done and the speed of the page's text line.
    static std::string progressText(unsigned done, unsigned total, double bytesPerSecond);

    AssetsUpdater* getAssetsUpdater() const { return m_pAssetsUpdater; }
    ResourceUpdatePage* getPage() const { return m_pPage; }
    int getFileCount() const { return m_nFileCount; }
    unsigned getTotalBytes() const { return m_nTotalBytes; }

private:
    ResourceUpdater();
    ~ResourceUpdater() override;

    void showAlert(unsigned titleId, const std::string& message, engine::SEL_CallFunc callback);
    // The updater's base URL and trusted hosts, from the package configuration once it is ready.
    void applyPackageConfig();
    std::string call(const std::function<std::string()>& value) const { return value ? value() : std::string(); }

    AssetsUpdater* m_pAssetsUpdater = nullptr;
    ResourceUpdatePage* m_pPage = nullptr;
    void openPage();
    void showRetryWait();

    int m_nFileCount = 0;
    unsigned m_nTotalBytes = 0;
    // Failed updates since the last success, and the seconds left before the next try starts.
    int m_nFailures = 0;
    int m_nRetryWait = 0;
    ResourceUpdaterServices m_services;
};
