#ifndef CLASSES_APP_PACKAGECONFIG_H
#define CLASSES_APP_PACKAGECONFIG_H

#include "base/net/HostNameResolver.h"
#include "cocoa/CCObject.h"

#include <cstdint>
#include <string>
#include <vector>

// Receives (error code, error text) once the web host lookup is done.
typedef void (engine::CCObject::*SEL_BaseUrlReady)(int, const std::string*);
#define baseurlready_selector(_SELECTOR) reinterpret_cast<SEL_BaseUrlReady>(&_SELECTOR)

// The distribution channel of the package ("package_source" of "app_versions.plist") and the
// web endpoint URLs derived from it.
class PackageConfig : public engine::CCObject {
public:
    // Values of the build. Index 0 of the per-source lists serves every source other than 1..3.
    struct Settings {
        std::vector<std::string> sourceWords;      // words of sources 1, 2, 3
        std::vector<std::string> defaultBaseUrls;  // sources 0, 1, 2, 3
        std::string versionCheckBase;              // sources 0 and 2
        std::string versionCheckBaseOfSource3;
        std::vector<std::string> channelCodes;  // sources 0, 1, 2, 3
        std::string plistPath;                  // empty: "app_versions.plist" in the main bundle
    };
    using Clock = uint64_t (*)();  // whole seconds

    static PackageConfig* getInstance();
    static Settings defaultSettings();
    // Every endpoint of every package source below one base URL ("http://host:port"), as a
    // development server offers them.
    static Settings settingsForBase(const std::string& baseUrl);

    explicit PackageConfig(const Settings& settings);
    // Replaces the values of the build; the package source is read again and the lookup redone.
    void setSettings(const Settings& settings);

    int getPackageSource();
    std::string getDefaultBaseUrl(int source) const;
    std::string getBaseUrl();

    std::string getServerListUrl();
    std::string getStartupPageUrl();
    std::string getVersionCheckUrl();
    std::string getResourceCheckUrl();
    std::string getDefaultLoginUrl();
    std::string getResourcePackageUrl();
    std::string getUserType();

    int initBaseUrl(engine::CCObject* target, SEL_BaseUrlReady callback);
    void onHostResolved(const std::string& host, int resultCode, const std::vector<std::string>& addresses,
                        const std::string& errorText);

    // The resolver and clock, replaceable by tests; the process-wide resolver and the system clock otherwise.
    void setResolver(HostNameResolver* resolver);
    void setClock(Clock clock);

private:
    static const int kReuseSeconds = 3600;

    std::string readPackageSourceWord() const;
    std::string perSource(const std::vector<std::string>& values, int source) const;
    HostNameResolver* resolver() const;

    Settings m_settings;
    int m_packageSource = -1;
    std::string m_resolvedBaseUrl;
    std::string m_hostAndPort;
    engine::CCObject* m_target = nullptr;
    SEL_BaseUrlReady m_callback = nullptr;
    int m_expectedLookups = 0;
    int m_finishedLookups = 0;
    int m_errorCode = 0;
    std::string m_errorText;
    uint64_t m_resolveTime = 0;
    bool m_resolving = false;
    HostNameResolver* m_resolver = nullptr;
    Clock m_clock;
};

#endif
