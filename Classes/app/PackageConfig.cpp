#include "PackageConfig.h"

#include "platform/CCLog.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyListSerialization.h"

#include <ctime>
#include <memory>

namespace {

const char kHttpPrefix[] = "http://";
const char kPlistName[] = "app_versions.plist";

uint64_t systemSeconds() { return static_cast<uint64_t>(std::time(nullptr)); }

// The part after the first ":" including the colon; empty without one.
std::string portSuffix(const std::string& hostAndPort) {
    const size_t colon = hostAndPort.find(':');
    return colon == std::string::npos ? std::string() : hostAndPort.substr(colon);
}

std::string hostPart(const std::string& hostAndPort) { return hostAndPort.substr(0, hostAndPort.find(':')); }

struct InstanceHolder {
    PackageConfig* config = nullptr;
    ~InstanceHolder() {
        if (config != nullptr) config->release();
    }
};

}  // namespace

PackageConfig* PackageConfig::getInstance() {
    static InstanceHolder holder;
    if (holder.config == nullptr) holder.config = new PackageConfig(defaultSettings());
    return holder.config;
}

PackageConfig::Settings PackageConfig::defaultSettings() {
    Settings settings;
    settings.sourceWords = {"appstore", "partner", "trial"};
    settings.defaultBaseUrls = {"http://web.cardgame.local", "http://appstore.cardgame.local",
                                "http://partner.cardgame.local:9080", "http://trial.cardgame.local:8080"};
    settings.versionCheckBase = "http://version.cardgame.local";
    settings.versionCheckBaseOfSource3 = "http://trial.cardgame.local:8031";
    settings.channelCodes = {"0", "1", "2", "3"};
    return settings;
}

PackageConfig::Settings PackageConfig::settingsForBase(const std::string& baseUrl) {
    Settings settings = defaultSettings();
    settings.defaultBaseUrls.assign(settings.defaultBaseUrls.size(), baseUrl);
    settings.versionCheckBase = baseUrl;
    settings.versionCheckBaseOfSource3 = baseUrl;
    return settings;
}

PackageConfig::PackageConfig(const Settings& settings) : m_settings(settings), m_clock(systemSeconds) {}

void PackageConfig::setSettings(const Settings& settings) {
    m_settings = settings;
    m_packageSource = -1;
    m_resolvedBaseUrl.clear();
}

std::string PackageConfig::readPackageSourceWord() const {
    const std::string path = m_settings.plistPath.empty() ? NSBundle::mainBundle().pathForResource(kPlistName, "", "")
                                                          : m_settings.plistPath;
    if (path.empty()) return std::string();
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    if (plist.kind() != NSPropertyList::Kind::Dictionary) return std::string();
    const NSPropertyList* value = plist.objectForKey("package_source");
    if (value == nullptr || value->kind() != NSPropertyList::Kind::String) return std::string();
    return value->stringValue();
}

int PackageConfig::getPackageSource() {
    if (m_packageSource >= 0) return m_packageSource;
    const std::string word = readPackageSourceWord();
    int source = 0;
    for (size_t i = 0; !word.empty() && i < m_settings.sourceWords.size() && i < 3; ++i) {
        if (word == m_settings.sourceWords[i]) source = static_cast<int>(i) + 1;
    }
    engine::CCLog("package source %d (the package's source word)", source);
    m_packageSource = source;
    return source;
}

std::string PackageConfig::perSource(const std::vector<std::string>& values, int source) const {
    const size_t index = (source >= 1 && source <= 3) ? static_cast<size_t>(source) : 0;
    return index < values.size() ? values[index] : std::string();
}

std::string PackageConfig::getDefaultBaseUrl(int source) const {
    const std::string url = perSource(m_settings.defaultBaseUrls, source);
    engine::CCLog("default web base for source %d: %s", source, url.c_str());
    return url;
}

std::string PackageConfig::getBaseUrl() {
    if (m_packageSource >= 0 && !m_resolvedBaseUrl.empty()) return m_resolvedBaseUrl;
    return getDefaultBaseUrl(getPackageSource());
}

std::string PackageConfig::getServerListUrl() {
    const int source = getPackageSource();
    std::string base;
    if (source == 1) {
        base = getDefaultBaseUrl(1);
    } else if (source == 0) {
        base = getDefaultBaseUrl(2);
    } else {
        base = getBaseUrl();
    }
    const std::string url = base + "/api/get_serverlist.php";
    engine::CCLog("server list at %s", url.c_str());
    return url;
}

std::string PackageConfig::getStartupPageUrl() { return getBaseUrl() + "/platform_data/versions/index.php"; }

std::string PackageConfig::getVersionCheckUrl() {
    switch (getPackageSource()) {
        case 1:
            return getBaseUrl() + "/3975/interface/checkgameversion";
        case 3:
            return m_settings.versionCheckBaseOfSource3 + "/interface/checkgameversion";
        default:
            return m_settings.versionCheckBase + "/3975/interface/checkgameversion";
    }
}

std::string PackageConfig::getResourceCheckUrl() { return getBaseUrl() + "/platform_data/check_update/index.php"; }

std::string PackageConfig::getDefaultLoginUrl() { return getBaseUrl() + "/web"; }

std::string PackageConfig::getResourcePackageUrl() { return getBaseUrl() + "/app_package/resource/"; }

std::string PackageConfig::getUserType() { return perSource(m_settings.channelCodes, getPackageSource()); }

int PackageConfig::initBaseUrl(engine::CCObject* target, SEL_BaseUrlReady callback) {
    if (!m_resolvedBaseUrl.empty() && m_clock() - m_resolveTime <= kReuseSeconds) {
        const std::string empty;
        if (target != nullptr && callback != nullptr) (target->*callback)(0, &empty);
        return 1;
    }
    m_resolvedBaseUrl.clear();
    m_target = target;
    m_callback = callback;
    m_expectedLookups = 0;
    m_finishedLookups = 0;
    m_errorCode = 0;
    m_errorText.clear();

    std::string url = getDefaultBaseUrl(getPackageSource());
    if (url.compare(0, sizeof(kHttpPrefix) - 1, kHttpPrefix) == 0) url.erase(0, sizeof(kHttpPrefix) - 1);
    m_hostAndPort = url;
    m_expectedLookups += 1;
    m_resolving = true;
    resolver()->resolve(hostPart(url), this, hostresolved_selector(PackageConfig::onHostResolved), 0, "http");
    return 1;
}

void PackageConfig::onHostResolved(const std::string& host, int resultCode, const std::vector<std::string>& addresses,
                                   const std::string& errorText) {
    int error = 0;
    if (resultCode != 0) {
        engine::CCLogError("host lookup of %s failed: %d %s", host.c_str(), resultCode, errorText.c_str());
        error = -2;
    } else if (addresses.empty()) {
        error = -1;
    } else {
        const std::string suffix = portSuffix(m_hostAndPort);
        m_hostAndPort = hostPart(m_hostAndPort);
        if (m_hostAndPort == host) m_resolvedBaseUrl = kHttpPrefix + addresses.front() + suffix;
    }
    m_finishedLookups += 1;
    if (m_errorCode == 0 && error != 0) {
        m_errorCode = error;
        m_errorText = errorText;
    }
    if (m_finishedLookups < m_expectedLookups) return;
    m_resolveTime = m_clock();
    m_resolving = false;
    if (m_target != nullptr && m_callback != nullptr) {
        const std::string text = m_errorText;
        (m_target->*m_callback)(m_errorCode, &text);
    }
}

void PackageConfig::setResolver(HostNameResolver* resolver) { m_resolver = resolver; }

void PackageConfig::setClock(Clock clock) { m_clock = clock; }

HostNameResolver* PackageConfig::resolver() const {
    return m_resolver != nullptr ? m_resolver : HostNameResolver::getInstance();
}
