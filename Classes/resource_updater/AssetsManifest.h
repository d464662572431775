#ifndef CLASSES_RESOURCE_UPDATER_ASSETSMANIFEST_H
#define CLASSES_RESOURCE_UPDATER_ASSETSMANIFEST_H

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

// The resource-update manifest, the local record of installed files, and the set of files still
// to fetch (full local path -> pending record).
class AssetsManifest {
public:
    AssetsManifest();
    ~AssetsManifest();
    AssetsManifest(const AssetsManifest&) = delete;
    AssetsManifest& operator=(const AssetsManifest&) = delete;

    void setStorageDirectory(const std::string& directory) { m_storageDirectory = directory; }
    void setLocalPath(const std::string& path) { m_localPath = path; }
    const std::string& getLocalPath() const { return m_localPath; }
    void setManifestPath(const std::string& path) { m_manifestPath = path; }

    // Reads the local record, and checks each file it holds as installed against what is on disk:
    // one that is missing, cut, grown or replaced by a directory or a link is fetched again, and
    // so is an archive whose unpacked files are.
    bool loadLocal(const std::string& path);
    int loadRemote(const std::string& path);
    int mergeRemote();
    // paths, when given, collects every file path of the record.
    void rebuildPending(engine::CCArray* paths = nullptr);
    void saveLocal();

    void setFileUpdated(const std::string& group, const std::string& file, bool updated);
    std::string getFileAttribute(const std::string& group, const std::string& file, const std::string& key);
    // A pending file at the full path has arrived: true when it is an archive, which stays pending
    // until it is unpacked; any other file is installed at once (markInstalled).
    bool onFileDownloaded(const std::string& fullPath);
    // The pending file at the full path is in place: marked updated, no longer pending, and saved.
    void markInstalled(const std::string& fullPath);

    int getPendingCount();
    unsigned getPendingSize();
    bool isAllUpdated();
    engine::CCDictionary* getPending() { return m_pending; }

    std::string getLocalVersion();
    std::string getLocalBundleVersion();
    std::string getBaseUrl();
    void reset(int deleteFiles);
    void releaseAll();

    // The most bytes the local record and the manifest copy may have: either is read whole, and
    // one larger is taken as damaged.
    static constexpr uint64_t kMostFileBytes = 32 * 1024 * 1024;

private:
    bool ensureLoaded();
    // A file of the local record, its group and its full local path.
    struct RecordedFile {
        engine::CCDictionary* group;
        engine::CCDictionary* file;
        std::string path;
    };
    void checkInstalledFiles();
    // Checks what the installed archives unpacked: an archive one of whose files is damaged is
    // fetched again. True when one is.
    bool checkUnpackedFiles(const std::vector<RecordedFile>& files);
    // Each named file of the record.
    std::vector<RecordedFile> recordedFiles();
    // Clears what lies at the path of a damaged file so that its download can take its place;
    // a directory only when nothing else of the update lies below it.
    void clearDamaged(const std::string& path, const std::vector<RecordedFile>& files);
    void addPending(engine::CCDictionary* group, engine::CCDictionary* file);
    std::string fullPathOf(engine::CCDictionary* group, engine::CCDictionary* file) const;
    engine::CCDictionary* localFile(const std::string& group, const std::string& file);
    std::string metadataValue(const char* key);

    engine::CCDictionary* m_local = nullptr;
    std::string m_localPath;
    bool m_loaded = false;
    engine::CCDictionary* m_remote = nullptr;
    std::string m_manifestPath;
    bool m_parsed = false;
    std::string m_storageDirectory;
    engine::CCDictionary* m_pending;
};

#endif
