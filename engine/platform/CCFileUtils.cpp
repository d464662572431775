#include "platform/CCFileUtils.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <typeinfo>
#include <vector>

#include <unzip.h>

#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "platform/CCLog.h"

namespace engine {

namespace {

bool s_popupNotify = true;

// The part up to and including the last "/", and the rest.
void splitAtLastSlash(const std::string& path, std::string& directory, std::string& file) {
    const size_t slash = path.find_last_of('/');
    directory = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    file = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads the open entry to its end into data; false when it gives other than the declared size.
// The buffer grows with what the entry gives, so a size field that claims more than the archive
// holds costs no memory.
bool readDeclaredSize(unzFile zip, uLong declared, std::vector<unsigned char>& data) {
    unsigned char chunk[64 * 1024];
    for (;;) {
        const int read = unzReadCurrentFile(zip, chunk, sizeof chunk);
        if (read < 0 || static_cast<uLong>(read) > declared - data.size()) return false;
        if (read == 0) return data.size() == declared;
        data.insert(data.end(), chunk, chunk + read);
    }
}

// Reads the current entry of an open archive; null when it cannot be read whole and intact.
unsigned char* readCurrentEntry(unzFile zip, unsigned long* pSize) {
    unz_file_info info;
    if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return nullptr;
    if (unzOpenCurrentFile(zip) != UNZ_OK) return nullptr;
    std::vector<unsigned char> data;
    const bool whole = readDeclaredSize(zip, info.uncompressed_size, data);
    // Closing checks the entry's CRC.
    if (unzCloseCurrentFile(zip) != UNZ_OK || !whole) {
        CCLogWarning("zip entry damaged or not of its declared size (%lu bytes)", info.uncompressed_size);
        return nullptr;
    }
    unsigned char* buffer = new unsigned char[data.size()];
    std::copy(data.begin(), data.end(), buffer);
    *pSize = data.size();
    return buffer;
}

}  // namespace

CCFileUtils* CCFileUtils::s_sharedFileUtils = nullptr;

void CCFileUtils::purgeFileUtils() {
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
}

bool CCFileUtils::isContainedRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '~') return false;
    size_t start = 0;
    for (;;) {
        const size_t end = path.find('/', start);
        if (path.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

CCFileUtils::CCFileUtils() : m_pFilenameLookupDict(nullptr) {}

CCFileUtils::~CCFileUtils() { CC_SAFE_RELEASE(m_pFilenameLookupDict); }

unsigned int CCFileUtils::getClassTypeInfo() {
    static const unsigned int id = TypeInfo::classIdOf(typeid(*this));
    return id;
}

bool CCFileUtils::init() {
    m_searchPathArray.push_back(m_strDefaultResRootPath);
    m_searchResolutionsOrderArray.push_back("");
    return true;
}

void CCFileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
    m_fullPathCache.clear();
}

unsigned char* CCFileUtils::getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize) {
    return readWholeFile(fullPathForFilename(pszFileName), pszMode, pSize);
}

unsigned char* CCFileUtils::readWholeFile(const std::string& path, const char* pszMode, unsigned long* pSize) {
    *pSize = 0;
    FILE* file = std::fopen(path.c_str(), pszMode);
    if (!file) return nullptr;
    struct stat info;
    unsigned char* buffer = nullptr;
    // Only regular files: a directory opens too but has no length to read.
    if (::fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        if (length >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
            buffer = new unsigned char[static_cast<size_t>(length)];
            *pSize = std::fread(buffer, 1, static_cast<size_t>(length), file);
        }
    }
    std::fclose(file);
    return buffer;
}

unsigned char* CCFileUtils::getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                               unsigned long* pSize) {
    *pSize = 0;
    if (!pszZipFilePath || !pszFileName || !*pszZipFilePath) return nullptr;
    if (!isContainedRelativePath(pszFileName)) {
        CCLogWarning("refusing zip entry name %s", pszFileName);
        return nullptr;
    }
    unzFile zip = unzOpen(pszZipFilePath);
    if (!zip) return nullptr;
    unsigned char* buffer = nullptr;
    if (unzLocateFile(zip, pszFileName, 1) == UNZ_OK) buffer = readCurrentEntry(zip, pSize);
    unzClose(zip);
    return buffer;
}

std::string CCFileUtils::getNewFilename(const char* pszFileName) {
    if (!m_pFilenameLookupDict) return pszFileName;
    const CCString* alias = dynamic_cast<CCString*>(m_pFilenameLookupDict->objectForKey(pszFileName));
    if (!alias || alias->length() == 0) return pszFileName;
    if (!isContainedRelativePath(alias->getCString())) {
        CCLogWarning("ignoring lookup-table alias %s for %s", alias->getCString(), pszFileName);
        return pszFileName;
    }
    return alias->getCString();
}

std::string CCFileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                            const std::string& searchPath) {
    std::string directory;
    std::string file;
    splitAtLastSlash(filename, directory, file);
    return getFullPathForDirectoryAndFilename(searchPath + directory + resolutionDirectory, file);
}

std::string CCFileUtils::getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                            const std::string& strFilename) {
    const std::string path = strDirectory + strFilename;
    return isFileExist(path) ? path : std::string();
}

std::string CCFileUtils::fullPathForFilename(const char* pszFileName) {
    if (isAbsolutePath(pszFileName)) return pszFileName;
    {
        std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
        const auto cached = m_fullPathCache.find(pszFileName);
        if (cached != m_fullPathCache.end()) return cached->second;
    }
    const std::string newFilename = getNewFilename(pszFileName);
    for (const std::string& searchPath : m_searchPathArray) {
        for (const std::string& resolution : m_searchResolutionsOrderArray) {
            const std::string fullPath = getPathForFilename(newFilename, resolution, searchPath);
            if (!fullPath.empty()) {
                std::lock_guard<std::mutex> lock(m_fullPathCacheMutex);
                m_fullPathCache[pszFileName] = fullPath;
                return fullPath;
            }
        }
    }
    return pszFileName;
}

const char* CCFileUtils::fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile) {
    std::string directory;
    std::string file;
    splitAtLastSlash(pszRelativeFile, directory, file);
    CCString* path = CCString::create(directory + getNewFilename(pszFilename));
    return path->getCString();
}

void CCFileUtils::loadFilenameLookupDictionaryFromFile(const char* filename) {
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) return;
    CCDictionary* dict = CCDictionary::createWithContentsOfFile(fullPath.c_str());
    if (!dict) return;
    CCDictionary* metadata = dynamic_cast<CCDictionary*>(dict->objectForKey("metadata"));
    const CCString* version = metadata ? dynamic_cast<CCString*>(metadata->objectForKey("version")) : nullptr;
    if (version && version->intValue() == 1)
        setFilenameLookupDictionary(dynamic_cast<CCDictionary*>(dict->objectForKey("filenames")));
}

void CCFileUtils::setFilenameLookupDictionary(CCDictionary* pFilenameLookupDict) {
    m_fullPathCache.clear();
    CC_SAFE_RETAIN(pFilenameLookupDict);
    CC_SAFE_RELEASE(m_pFilenameLookupDict);
    m_pFilenameLookupDict = pFilenameLookupDict;
}

void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder) {
    m_fullPathCache.clear();
    m_searchResolutionsOrderArray.clear();
    bool hasEmpty = false;
    for (std::string resolution : searchResolutionsOrder) {
        hasEmpty = hasEmpty || resolution.empty();
        if (!resolution.empty() && resolution.back() != '/') resolution += "/";
        m_searchResolutionsOrderArray.push_back(resolution);
    }
    if (!hasEmpty) m_searchResolutionsOrderArray.push_back("");
}

void CCFileUtils::addSearchResolutionsOrder(const char* order) { m_searchResolutionsOrderArray.push_back(order); }

const std::vector<std::string>& CCFileUtils::getSearchResolutionsOrder() { return m_searchResolutionsOrderArray; }

void CCFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
    m_fullPathCache.clear();
    m_searchPathArray.clear();
    bool hasRoot = false;
    for (const std::string& entry : searchPaths) {
        std::string path = isAbsolutePath(entry) ? entry : m_strDefaultResRootPath + entry;
        if (!path.empty() && path.back() != '/') path += "/";
        hasRoot = hasRoot || path == m_strDefaultResRootPath;
        m_searchPathArray.push_back(path);
    }
    if (!hasRoot) m_searchPathArray.push_back(m_strDefaultResRootPath);
}

const std::vector<std::string>& CCFileUtils::getSearchPaths() { return m_searchPathArray; }

bool CCFileUtils::isAbsolutePath(const std::string& strPath) { return !strPath.empty() && strPath[0] == '/'; }

void CCFileUtils::setPopupNotify(bool bNotify) { s_popupNotify = bNotify; }

bool CCFileUtils::isPopupNotify() { return s_popupNotify; }

CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string&) { return nullptr; }

bool CCFileUtils::writeToFile(CCDictionary*, const std::string&) { return false; }

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string&) { return nullptr; }

}  // namespace engine
