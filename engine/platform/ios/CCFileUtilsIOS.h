#ifndef ENGINE_PLATFORM_IOS_CCFILEUTILSIOS_H
#define ENGINE_PLATFORM_IOS_CCFILEUTILSIOS_H

#include "platform/CCFileUtils.h"

namespace engine {

// File utilities of the device: relative paths are looked up in the application bundle,
// absolute ones on disk; the writable directory is the user's Documents directory.
class CCFileUtilsIOS : public CCFileUtils {
public:
    CCFileUtilsIOS() = default;
    virtual ~CCFileUtilsIOS() = default;

    virtual std::string getWritablePath();
    virtual bool isFileExist(const std::string& strFilePath);
    virtual bool isAbsolutePath(const std::string& strPath);
    virtual CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& filename);
    virtual bool writeToFile(CCDictionary* dict, const std::string& fullPath);
    virtual CCArray* createCCArrayWithContentsOfFile(const std::string& filename);

protected:
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                           const std::string& strFilename);
};

}  // namespace engine

#endif
