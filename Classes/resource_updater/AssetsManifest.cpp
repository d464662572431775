#include "AssetsManifest.h"

#include "UnpackedContents.h"

#include "cocoa/CCString.h"
#include "platform/CCLog.h"
#include "platform/ios/CCUserDefault.h"
#include "utilities/CCXmlExt.h"
#include "utilities/FilePath.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using engine::CCArray;
using engine::CCDictElement;
using engine::CCDictionary;
using engine::CCString;

namespace {

const char kVersionCodeKey[] = "current-version-code";
// The size a file had on disk when it was installed, which the next starts check it against.
const char kInstalledSizeKey[] = "installed-size";

std::string text(CCDictionary* dict, const char* key) {
    if (dict == nullptr) return std::string();
    const CCString* value = dynamic_cast<CCString*>(dict->objectForKey(key));
    return value != nullptr ? std::string(value->getCString()) : std::string();
}

void setText(CCDictionary* dict, const char* key, const std::string& value) {
    dict->setObject(CCString::create(value), key);
}

CCDictionary* child(CCDictionary* dict, const std::string& key) {
    return dict != nullptr ? dynamic_cast<CCDictionary*>(dict->objectForKey(key)) : nullptr;
}

std::string attribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value != nullptr ? value : "";
}

// An entry of the local record, which is read back from disk: null, with a log line, when it is
// not a dictionary.
CCDictionary* recordEntry(CCDictElement* element) {
    auto* entry = dynamic_cast<CCDictionary*>(element->getObject());
    if (entry == nullptr)
        engine::CCLogWarning("resource record entry %s is not a dictionary; left out", element->getStrKey());
    return entry;
}

CCDictionary* deepCopy(CCDictionary* dict) { return static_cast<CCDictionary*>(dict->copy()->autorelease()); }

CCDictionary* parseGroup(const tinyxml2::XMLElement* element) {
    CCDictionary* group = CCDictionary::create();
    setText(group, "name", attribute(element, "name"));
    setText(group, "relative-path", attribute(element, "relativepath"));
    setText(group, "remote-path", attribute(element, "remotepath"));
    CCDictionary* files = CCDictionary::create();
    for (const tinyxml2::XMLElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement()) {
        CCDictionary* file = CCDictionary::create();
        for (const char* key : {"name", "extend", "version", "type", "size", "url"})
            setText(file, key, attribute(item, key));
        files->setObject(file, attribute(item, "name"));
    }
    group->setObject(files, "files");
    return group;
}

// The group's remote path and the file name with one "/" between them.
std::string remotePathOf(const std::string& groupRemote, const std::string& relative, const std::string& fileName) {
    if (groupRemote.empty()) return relative;
    std::string base = groupRemote;
    if (!base.empty() && base.back() == '/') base.pop_back();
    std::string name = fileName;
    if (!name.empty() && name.front() == '/') name.erase(0, 1);
    if (!name.empty() && name.back() == '/') name.pop_back();
    return base + "/" + name;
}

long long decimal(const std::string& value) { return std::strtoll(value.c_str(), nullptr, 10); }

// False, with a log line, for a file of the update that is too large to be read whole: it is taken
// as damaged, as one that cannot be read, and the update goes on as without it.
bool withinReadBound(const std::string& path, const char* what) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || static_cast<uint64_t>(info.st_size) <= AssetsManifest::kMostFileBytes)
        return true;
    engine::CCLogWarning(
        "%s %s is %lld bytes, more than the %llu it may have: taken as damaged and not read; the update "
        "starts from the next manifest",
        what, path.c_str(), static_cast<long long>(info.st_size),
        static_cast<unsigned long long>(AssetsManifest::kMostFileBytes));
    return false;
}

bool isDecimal(const std::string& value) {
    return !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
}

// What is wrong with an installed file on disk, or nothing when it is whole: a regular file of the
// size it was installed with (the manifest's when that was not recorded).
std::string damageOf(const std::string& path, CCDictionary* file) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "missing";
    if (S_ISDIR(info.st_mode)) return "a directory";
    if (S_ISLNK(info.st_mode)) return "a link";
    if (!S_ISREG(info.st_mode)) return "not a file";
    std::string size = text(file, kInstalledSizeKey);
    if (!isDecimal(size)) size = text(file, "size");
    if (isDecimal(size) && std::strtoull(size.c_str(), nullptr, 10) != static_cast<unsigned long long>(info.st_size))
        return std::to_string(static_cast<long long>(info.st_size)) + " bytes instead of " + size;
    return std::string();
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

AssetsManifest::AssetsManifest() : m_pending(CCDictionary::create()) { m_pending->retain(); }

AssetsManifest::~AssetsManifest() {
    releaseAll();
    m_pending->release();
}

void AssetsManifest::releaseAll() {
    CC_SAFE_RELEASE(m_local);
    CC_SAFE_RELEASE(m_remote);
    m_local = nullptr;
    m_remote = nullptr;
    m_loaded = false;
    m_parsed = false;
}

bool AssetsManifest::loadLocal(const std::string& path) {
    CC_SAFE_RELEASE(m_local);
    m_local = nullptr;
    m_loaded = false;
    if (!withinReadBound(path, "resource record")) return false;
    // The thread-safe reader hands over a reference of its own.
    CCDictionary* record = CCDictionary::createWithContentsOfFileThreadSafe(path.c_str());
    if (record == nullptr) return false;
    m_local = record;
    m_loaded = true;
    m_localPath = path;
    checkInstalledFiles();
    return true;
}

std::vector<AssetsManifest::RecordedFile> AssetsManifest::recordedFiles() {
    std::vector<RecordedFile> files;
    CCDictionary* groups = child(m_local, "groups");
    if (groups == nullptr) return files;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(groups, element) {
        CCDictionary* group = recordEntry(element);
        CCDictionary* groupFiles = child(group, "files");
        if (groupFiles == nullptr) continue;
        CCDictElement* item = nullptr;
        CCDICT_FOREACH(groupFiles, item) {
            CCDictionary* file = recordEntry(item);
            if (file != nullptr && !text(file, "name").empty())
                files.push_back(RecordedFile{group, file, fullPathOf(group, file)});
        }
    }
    return files;
}

void AssetsManifest::checkInstalledFiles() {
    const std::vector<RecordedFile> files = recordedFiles();
    bool damaged = false;
    for (const auto& [group, file, path] : files) {
        if (text(file, "updated") != "true" || !isInsideWritablePath(path.c_str())) continue;
        const std::string damage = damageOf(path, file);
        if (damage.empty()) continue;
        engine::CCLogWarning("resource %s is damaged (%s): it is fetched again", path.c_str(), damage.c_str());
        setText(file, "updated", "false");
        clearDamaged(path, files);
        damaged = true;
    }
    if (checkUnpackedFiles(files) || damaged) saveLocal();
}

bool AssetsManifest::checkUnpackedFiles(const std::vector<RecordedFile>& files) {
    std::vector<std::string> archives, listed;
    for (const auto& [group, file, path] : files) {
        if (text(file, "updated") != "true") continue;
        (text(file, "type") == "archive" ? archives : listed).push_back(path);
    }
    if (archives.empty()) return false;
    const UnpackedContents contents(m_storageDirectory, archives, listed);
    bool damaged = false;
    for (const auto& [group, file, path] : files) {
        if (text(file, "updated") != "true" || text(file, "type") != "archive") continue;
        std::string damage;
        const std::string unpacked = contents.damagedFile(path, damage);
        if (unpacked.empty()) continue;
        engine::CCLogError("resource %s unpacked from %s is damaged (%s): the archive is fetched again",
                           unpacked.c_str(), path.c_str(), damage.c_str());
        setText(file, "updated", "false");
        clearDamaged(unpacked, files);
        clearDamaged(path, files);
        damaged = true;
    }
    return damaged;
}

void AssetsManifest::clearDamaged(const std::string& path, const std::vector<RecordedFile>& files) {
    std::error_code ignored;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored))) {
        std::filesystem::remove(path, ignored);
        return;
    }
    const std::string below = path + "/";
    for (const std::string& kept : {m_localPath, m_manifestPath, m_storageDirectory + "/"})
        if (kept.compare(0, below.size(), below) == 0) return;
    for (const RecordedFile& other : files)
        if (other.path.compare(0, below.size(), below) == 0) return;
    std::filesystem::remove_all(path, ignored);
}

bool AssetsManifest::ensureLoaded() { return m_loaded || loadLocal(m_localPath); }

int AssetsManifest::loadRemote(const std::string& path) {
    if (path.empty()) return 0;
    CC_SAFE_RELEASE(m_remote);
    m_remote = CCDictionary::create();
    m_remote->retain();
    m_parsed = false;

    tinyxml2::XMLDocument* document =
        withinReadBound(path, "resource manifest") ? loadXmlDocument(path.c_str(), 0) : nullptr;
    const tinyxml2::XMLElement* root = document != nullptr ? document->RootElement() : nullptr;
    if (root == nullptr || root->FirstChildElement() == nullptr) {
        if (document != nullptr) releaseXmlDocument(document);
        return 0;
    }
    CCDictionary* groups = CCDictionary::create();
    for (const tinyxml2::XMLElement* element = root->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        groups->setObject(parseGroup(element), attribute(element, "name"));
    }
    CCDictionary* metadata = CCDictionary::create();
    setText(metadata, "version", attribute(root, "version"));
    setText(metadata, "bundle-version", attribute(root, "bundleversion"));
    if (!attribute(root, "baseurl").empty()) setText(metadata, "base-url", attribute(root, "baseurl"));
    m_remote->setObject(metadata, "metadata");
    m_remote->setObject(groups, "groups");
    releaseXmlDocument(document);
    m_parsed = true;
    m_manifestPath = path;

    if (!loadLocal(m_localPath)) {
        m_local = deepCopy(m_remote);
        m_local->retain();
        m_loaded = true;
    }
    if (mergeRemote() == 1) saveLocal();
    return 1;
}

int AssetsManifest::mergeRemote() {
    m_pending->removeAllObjects();
    if (m_local == nullptr || m_remote == nullptr) return 0;
    CCDictionary* localMeta = child(m_local, "metadata");
    CCDictionary* remoteMeta = child(m_remote, "metadata");
    if (localMeta != nullptr && remoteMeta != nullptr) {
        setText(localMeta, "version", text(remoteMeta, "version"));
        setText(localMeta, "bundle-version", text(remoteMeta, "bundle-version"));
    }
    CCDictionary* localGroups = child(m_local, "groups");
    CCDictionary* remoteGroups = child(m_remote, "groups");
    if (localGroups == nullptr || remoteGroups == nullptr) return 0;

    CCDictElement* element = nullptr;
    CCDICT_FOREACH(remoteGroups, element) {
        CCDictionary* remote = static_cast<CCDictionary*>(element->getObject());
        CCDictionary* local = child(localGroups, element->getStrKey());
        if (local == nullptr) {
            local = deepCopy(remote);
            localGroups->setObject(local, element->getStrKey());
        }
        if (text(local, "name") != text(remote, "name")) continue;
        setText(local, "relative-path", text(remote, "relative-path"));
        if (!text(remote, "remote-path").empty()) setText(local, "remote-path", text(remote, "remote-path"));
    }
    if (localGroups->count() != remoteGroups->count()) return 0;

    CCDictElement* entry = nullptr;
    CCDICT_FOREACH(remoteGroups, entry) {
        CCDictionary* remoteGroup = static_cast<CCDictionary*>(entry->getObject());
        CCDictionary* localGroup = child(localGroups, entry->getStrKey());
        CCDictionary* remoteFiles = child(remoteGroup, "files");
        CCDictionary* localFiles = child(localGroup, "files");
        if (localFiles == nullptr || remoteFiles == nullptr) continue;
        CCDictElement* item = nullptr;
        CCDICT_FOREACH(remoteFiles, item) {
            CCDictionary* remote = static_cast<CCDictionary*>(item->getObject());
            CCDictionary* local = child(localFiles, item->getStrKey());
            if (local == nullptr) {
                local = deepCopy(remote);
                localFiles->setObject(local, item->getStrKey());
            }
            if (text(local, "name") != text(remote, "name")) continue;
            bool changed = false;
            const std::string version = text(remote, "version");
            if (version != text(local, "version") && decimal(version) > decimal(text(local, "version"))) {
                setText(local, "version", version);
                changed = true;
            }
            for (const char* key : {"extend", "type", "size", "url"}) {
                if (text(local, key) == text(remote, key)) continue;
                setText(local, key, text(remote, key));
                changed = true;
            }
            const std::string updated = text(local, "updated");
            if (changed || (updated != "true" && updated != "false")) setText(local, "updated", "false");
        }
        CCDICT_FOREACH(localFiles, item) {
            CCDictionary* file = recordEntry(item);
            if (file != nullptr && text(file, "updated") != "true") addPending(localGroup, file);
        }
    }
    return 1;
}

std::string AssetsManifest::fullPathOf(CCDictionary* group, CCDictionary* file) const {
    return joinPath(m_storageDirectory.c_str(), text(group, "relative-path").c_str(), text(file, "name").c_str(),
                    nullptr);
}

void AssetsManifest::addPending(CCDictionary* group, CCDictionary* file) {
    const std::string fullPath = fullPathOf(group, file);
    // Names come from the server: none may lead out of the writable directory.
    if (!isInsideWritablePath(fullPath.c_str())) {
        engine::CCLogWarning("resource file %s left out: outside the writable directory", fullPath.c_str());
        return;
    }
    const std::string relative = joinPath(text(group, "relative-path").c_str(), text(file, "name").c_str(), nullptr);
    CCDictionary* record = CCDictionary::create();
    setText(record, "group-name", text(group, "name"));
    setText(record, "file-name", text(file, "name"));
    setText(record, "size", text(file, "size"));
    setText(record, "relative-path", relative);
    setText(record, "remote-path", remotePathOf(text(group, "remote-path"), relative, text(file, "name")));
    setText(record, "url", text(file, "url"));
    m_pending->setObject(record, fullPath);
}

void AssetsManifest::rebuildPending(CCArray* paths) {
    ensureLoaded();
    m_pending->removeAllObjects();
    if (child(m_local, "metadata") == nullptr) return;
    for (const RecordedFile& recorded : recordedFiles()) {
        if (paths != nullptr) paths->addObject(CCString::create(recorded.path));
        if (text(recorded.file, "updated") != "true") addPending(recorded.group, recorded.file);
    }
}

void AssetsManifest::saveLocal() {
    ensureLoaded();
    if (m_local == nullptr || m_localPath.empty()) return;
    createDirectories(directoryOf(m_localPath).c_str());
    m_local->writeToFile(m_localPath.c_str());
    CCDictionary* metadata = child(m_local, "metadata");
    if (metadata == nullptr) return;
    engine::CCUserDefault* defaults = engine::CCUserDefault::sharedUserDefault();
    defaults->setStringForKey(kVersionCodeKey, text(metadata, "version"));
    defaults->flush();
}

CCDictionary* AssetsManifest::localFile(const std::string& group, const std::string& file) {
    return child(child(child(child(m_local, "groups"), group), "files"), file);
}

void AssetsManifest::setFileUpdated(const std::string& group, const std::string& file, bool updated) {
    CCDictionary* entry = localFile(group, file);
    if (entry != nullptr) setText(entry, "updated", updated ? "true" : "false");
}

std::string AssetsManifest::getFileAttribute(const std::string& group, const std::string& file,
                                             const std::string& key) {
    return text(localFile(group, file), key.c_str());
}

bool AssetsManifest::onFileDownloaded(const std::string& fullPath) {
    CCDictionary* record = child(m_pending, fullPath);
    if (record == nullptr) return false;
    // An archive is recorded only once its contents are in place, so that a failed unpack is
    // fetched and unpacked again by the next attempt, in this run or the next.
    if (getFileAttribute(text(record, "group-name"), text(record, "file-name"), "type") == "archive") return true;
    markInstalled(fullPath);
    return false;
}

void AssetsManifest::markInstalled(const std::string& fullPath) {
    CCDictionary* record = child(m_pending, fullPath);
    if (record == nullptr) return;
    setFileUpdated(text(record, "group-name"), text(record, "file-name"), true);
    struct stat info {};
    CCDictionary* file = localFile(text(record, "group-name"), text(record, "file-name"));
    if (file != nullptr && stat(fullPath.c_str(), &info) == 0)
        setText(file, kInstalledSizeKey, std::to_string(static_cast<long long>(info.st_size)));
    m_pending->removeObjectForKey(fullPath);
    saveLocal();
}

int AssetsManifest::getPendingCount() {
    if (!m_loaded) rebuildPending();
    return static_cast<int>(m_pending->count());
}

unsigned AssetsManifest::getPendingSize() {
    uint32_t total = 0;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_pending, element) {
        total += static_cast<uint32_t>(decimal(text(static_cast<CCDictionary*>(element->getObject()), "size")));
    }
    return total;
}

bool AssetsManifest::isAllUpdated() {
    if (!m_loaded) rebuildPending();
    return m_pending->count() == 0;
}

std::string AssetsManifest::metadataValue(const char* key) { return text(child(m_local, "metadata"), key); }

std::string AssetsManifest::getLocalVersion() {
    if (ensureLoaded()) return metadataValue("version");
    return engine::CCUserDefault::sharedUserDefault()->getStringForKey(kVersionCodeKey, "");
}

std::string AssetsManifest::getLocalBundleVersion() { return ensureLoaded() ? metadataValue("bundle-version") : ""; }

std::string AssetsManifest::getBaseUrl() { return ensureLoaded() ? metadataValue("base-url") : ""; }

void AssetsManifest::reset(int deleteFiles) {
    ensureLoaded();
    engine::CCUserDefault::sharedUserDefault()->setStringForKey(kVersionCodeKey, "");
    if (deleteFiles == 1) {
        CCArray* paths = CCArray::create();
        rebuildPending(paths);
        for (unsigned i = 0; i < paths->count(); ++i) {
            const char* path = static_cast<CCString*>(paths->objectAtIndex(i))->getCString();
            if (isInsideWritablePath(path)) std::remove(path);
        }
    }
    releaseAll();
    m_pending->removeAllObjects();
    std::remove(m_localPath.c_str());
    std::remove(m_manifestPath.c_str());
}
