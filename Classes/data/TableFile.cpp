#include "TableFile.h"

#include "utilities/XmlRowCursor.h"

#include "cocoa/CCString.h"
#include "platform/CCDamagedFiles.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"

#include <cstdio>
#include <cstring>

namespace {

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

int readTableFile(const std::string& path, const TableLogging& logging,
                  const std::function<void(tinyxml2::XMLElement*)>& onRow) {
    if (path.empty()) {
        if (logging.lines & kTableLogNullPath) engine::CCLogError("Fatal: load null xml file");
        return 0;
    }
    tinyxml2::XMLDocument* document = loadXmlDocument(path.c_str(), 1);
    if (!document) {
        engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
        const std::string fullPath = files->fullPathForFilename(path.c_str());
        if (files->isFileExist(fullPath)) {
            // There but damaged: a downloaded copy gives way to the bundle's.
            const std::string other = engine::CCDamagedFiles::report(fullPath, "table");
            if (!other.empty()) return readTableFile(other, logging, onRow);
        }
        if (logging.lines & kTableLogNotFound) engine::CCLogError("not find the %s", baseName(logging.ownFile));
        return 0;
    }
    forEachRow(getDocRootElement(document), onRow);
    releaseXmlDocument(document);
    if (logging.lines & kTableLogFinished) engine::CCLog("load \"%s\" finished.", path.c_str());
    return 1;
}

void forEachRow(tinyxml2::XMLElement* parent, const std::function<void(tinyxml2::XMLElement*)>& onRow) {
    for (tinyxml2::XMLElement* row = getFirstChildElement(parent); row; row = getNextSiblingElement(row)) {
        const XmlRowCursor cursor(row);
        onRow(row);
    }
}

bool getNodePropForFlag(tinyxml2::XMLElement* row, const char* name) { return getNodePropForInt(row, name) > 0; }

int getNumberedProp(tinyxml2::XMLElement* row, const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof(name), pattern, number);
    return getNodePropForInt(row, name);
}

const char* getMainResourcePath(const char* folder, const char* name, const char* extension) {
    if (!folder || !name || !extension) return "";
    return engine::CCString::createWithFormat("%s/%s/%s.%s", "mainresource", folder, name, extension)->getCString();
}

std::string getRowResourcePath(tinyxml2::XMLElement* row, const char* attribute, const char* folder,
                               const char* extension) {
    return getMainResourcePath(folder, getNodePropForChar(row, attribute).c_str(), extension);
}
