#ifndef ENGINE_PLATFORM_CCFILEUTILS_H
#define ENGINE_PLATFORM_CCFILEUTILS_H

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/TypeInfo.h"

namespace engine {

class CCArray;
class CCDictionary;

// Turns short resource names into full paths through the search paths, the resolution
// directories and the file-name lookup table, and reads whole files and zip entries.
class CCFileUtils : public TypeInfo {
public:
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    // True when the path is relative and none of its pieces is "..", so that it stays inside
    // whatever directory it is appended to.
    static bool isContainedRelativePath(const std::string& path);
    // The whole of a regular file at a path used as it stands, as a new[] buffer the caller frees
    // with delete[], or null. It touches nothing shared, so any thread may call it, also while the
    // shared object is purged.
    static unsigned char* readWholeFile(const std::string& path, const char* pszMode, unsigned long* pSize);

    virtual unsigned int getClassTypeInfo();
    virtual ~CCFileUtils();

    virtual void purgeCachedEntries();
    // A new[] buffer the caller frees with delete[], or null.
    virtual unsigned char* getFileData(const char* pszFileName, const char* pszMode, unsigned long* pSize);
    virtual unsigned char* getFileDataFromZip(const char* pszZipFilePath, const char* pszFileName,
                                              unsigned long* pSize);
    virtual std::string fullPathForFilename(const char* pszFileName);
    virtual void loadFilenameLookupDictionaryFromFile(const char* filename);
    virtual void setFilenameLookupDictionary(CCDictionary* pFilenameLookupDict);
    // Valid until the autorelease pool is drained.
    virtual const char* fullPathFromRelativeFile(const char* pszFilename, const char* pszRelativeFile);
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    virtual void addSearchResolutionsOrder(const char* order);
    virtual const std::vector<std::string>& getSearchResolutionsOrder();
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    virtual const std::vector<std::string>& getSearchPaths();
    virtual std::string getWritablePath() = 0;
    virtual bool isFileExist(const std::string& strFilePath) = 0;
    virtual bool isAbsolutePath(const std::string& strPath);
    virtual void setPopupNotify(bool bNotify);
    virtual bool isPopupNotify();

    // Property-list bridge: a new dictionary (reference count 1) or null; a new array, empty when
    // the file holds none; and the writer, which answers whether the file was written.
    virtual CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    virtual bool writeToFile(CCDictionary* dict, const std::string& fullPath);
    virtual CCArray* createCCArrayWithContentsOfFile(const std::string& filename);

protected:
    CCFileUtils();

    virtual bool init();
    virtual std::string getNewFilename(const char* pszFileName);
    virtual std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                           const std::string& searchPath);
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                           const std::string& strFilename);

    CCDictionary* m_pFilenameLookupDict;
    std::vector<std::string> m_searchResolutionsOrderArray;
    std::vector<std::string> m_searchPathArray;
    std::string m_strDefaultResRootPath;
    std::map<std::string, std::string> m_fullPathCache;
    // The image loader's thread resolves paths while the main thread may purge the cache.
    std::mutex m_fullPathCacheMutex;

    static CCFileUtils* s_sharedFileUtils;
};

}  // namespace engine

#endif
