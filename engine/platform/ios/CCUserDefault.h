#ifndef ENGINE_PLATFORM_IOS_CCUSERDEFAULT_H
#define ENGINE_PLATFORM_IOS_CCUSERDEFAULT_H

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace engine {

// Settings that survive a restart, kept in the system user defaults. Values still found in
// the legacy file "UserDefault.xml" (Caches directory) move there when their key is used.
class CCUserDefault {
public:
    static CCUserDefault* sharedUserDefault();
    static void purgeSharedUserDefault();

    bool getBoolForKey(const char* pKey);
    bool getBoolForKey(const char* pKey, bool defaultValue);
    int getIntegerForKey(const char* pKey);
    int getIntegerForKey(const char* pKey, int defaultValue);
    std::string getStringForKey(const char* pKey);
    std::string getStringForKey(const char* pKey, const std::string& defaultValue);

    void setBoolForKey(const char* pKey, bool value);
    void setIntegerForKey(const char* pKey, int value);
    void setStringForKey(const char* pKey, const std::string& value);

    void flush();

    static bool isXMLFileExist();
    static const std::string& getXMLFilePath();

private:
    using Document = std::unique_ptr<tinyxml2::XMLDocument>;

    CCUserDefault() = default;

    static void initXMLFilePath();
    static tinyxml2::XMLElement* getXMLNodeForKey(const char* pKey, Document& doc);
    static void deleteNode(Document& doc, tinyxml2::XMLElement* node);
    static void deleteNodeByKey(const char* pKey);
    // The legacy text for the key, removed from the file; false when it holds none.
    static bool takeLegacyValue(const char* pKey, Document& doc, tinyxml2::XMLElement*& node, std::string& text);

    static CCUserDefault* m_spUserDefault;
    static std::string m_sFilePath;
    static bool m_sbIsFilePathInitialized;
};

}  // namespace engine

#endif
