#include "platform/ios/CCFileUtilsIOS.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"

#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"

namespace engine {

namespace {

NSFileManager& s_fileManager = NSFileManager::defaultManager();

void addValueToCCDict(const std::string& key, const NSPropertyList& value, CCDictionary* dict);
void addItemToCCArray(const NSPropertyList& item, CCArray* array);

// New engine values with reference count 1.
CCDictionary* newCCDictionary(const NSPropertyList& plist) {
    CCDictionary* dict = new CCDictionary();
    for (size_t i = 0; i < plist.keys().size(); ++i) addValueToCCDict(plist.keys()[i], plist.items()[i], dict);
    return dict;
}

CCArray* newCCArray(const NSPropertyList& plist) {
    CCArray* array = new CCArray();
    for (const NSPropertyList& item : plist.items()) addItemToCCArray(item, array);
    return array;
}

CCString* newCCString(const NSPropertyList& value) {
    return new CCString(value.isNumber() ? value.numberText() : value.stringValue());
}

bool isText(const NSPropertyList& value) { return value.kind() == NSPropertyList::Kind::String || value.isNumber(); }

void addValueToCCDict(const std::string& key, const NSPropertyList& value, CCDictionary* dict) {
    CCObject* object = nullptr;
    if (value.kind() == NSPropertyList::Kind::Dictionary)
        object = newCCDictionary(value);
    else if (isText(value))
        object = newCCString(value);
    else if (value.kind() == NSPropertyList::Kind::Array)
        object = newCCArray(value);
    if (object) {
        dict->setObject(object, key);
        object->release();
    }
}

void addItemToCCArray(const NSPropertyList& item, CCArray* array) {
    CCObject* object = nullptr;
    if (isText(item))
        object = newCCString(item);
    else if (item.kind() == NSPropertyList::Kind::Dictionary)
        object = newCCDictionary(item);
    else if (item.kind() == NSPropertyList::Kind::Array)
        object = newCCArray(item);
    if (object) {
        array->addObject(object);
        object->release();
    }
}

void addCCObjectToNSDict(const std::string& key, CCObject* object, NSPropertyList& dict);
void addCCObjectToNSArray(CCObject* object, NSPropertyList& array);

NSPropertyList nsDictionaryFrom(CCDictionary* dict) {
    NSPropertyList plist = NSPropertyList::dictionary();
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(dict, element) { addCCObjectToNSDict(element->getStrKey(), element->getObject(), plist); }
    return plist;
}

NSPropertyList nsArrayFrom(CCArray* array) {
    NSPropertyList plist = NSPropertyList::array();
    CCObject* item = nullptr;
    CCARRAY_FOREACH(array, item) { addCCObjectToNSArray(item, plist); }
    return plist;
}

void addCCObjectToNSDict(const std::string& key, CCObject* object, NSPropertyList& dict) {
    if (CCDictionary* child = dynamic_cast<CCDictionary*>(object))
        dict.setObjectForKey(key, nsDictionaryFrom(child));
    else if (CCString* text = dynamic_cast<CCString*>(object))
        dict.setObjectForKey(key, NSPropertyList::string(text->getCString()));
    else if (CCArray* child = dynamic_cast<CCArray*>(object))
        dict.setObjectForKey(key, nsArrayFrom(child));
}

void addCCObjectToNSArray(CCObject* object, NSPropertyList& array) {
    if (CCString* text = dynamic_cast<CCString*>(object))
        array.append(NSPropertyList::string(text->getCString()));
    else if (CCArray* child = dynamic_cast<CCArray*>(object))
        array.append(nsArrayFrom(child));
    else if (CCDictionary* child = dynamic_cast<CCDictionary*>(object))
        array.append(nsDictionaryFrom(child));
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils() {
    if (!s_sharedFileUtils) {
        s_sharedFileUtils = new CCFileUtilsIOS();
        s_sharedFileUtils->init();
    }
    return s_sharedFileUtils;
}

std::string CCFileUtilsIOS::getWritablePath() {
    return NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true)[0] + "/";
}

bool CCFileUtilsIOS::isFileExist(const std::string& strFilePath) {
    if (strFilePath.empty()) return false;
    if (strFilePath[0] == '/') return s_fileManager.fileExistsAtPath(strFilePath);
    const size_t slash = strFilePath.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string() : strFilePath.substr(0, slash);
    const std::string file = slash == std::string::npos ? strFilePath : strFilePath.substr(slash + 1);
    return !NSBundle::mainBundle().pathForResource(file, "", directory).empty();
}

bool CCFileUtilsIOS::isAbsolutePath(const std::string& strPath) {
    return !strPath.empty() && (strPath[0] == '/' || strPath[0] == '~');
}

std::string CCFileUtilsIOS::getFullPathForDirectoryAndFilename(const std::string& strDirectory,
                                                               const std::string& strFilename) {
    if (!strDirectory.empty() && strDirectory[0] == '/') {
        const std::string path = strDirectory + strFilename;
        return s_fileManager.fileExistsAtPath(path) ? path : std::string();
    }
    return NSBundle::mainBundle().pathForResource(strFilename, "", strDirectory);
}

CCDictionary* CCFileUtilsIOS::createCCDictionaryWithContentsOfFile(const std::string& filename) {
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(filename.c_str());
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithContentsOfFile(fullPath);
    return plist.kind() == NSPropertyList::Kind::Dictionary ? newCCDictionary(plist) : nullptr;
}

bool CCFileUtilsIOS::writeToFile(CCDictionary* dict, const std::string& fullPath) {
    return NSPropertyListSerialization::writePropertyListToFile(nsDictionaryFrom(dict), fullPath, true);
}

CCArray* CCFileUtilsIOS::createCCArrayWithContentsOfFile(const std::string& filename) {
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(filename.c_str());
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithContentsOfFile(fullPath);
    return newCCArray(plist.kind() == NSPropertyList::Kind::Array ? plist : NSPropertyList::array());
}

}  // namespace engine
