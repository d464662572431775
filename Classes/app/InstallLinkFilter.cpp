#include "InstallLinkFilter.h"

#include <algorithm>
#include <cctype>

#include "PackageConfig.h"
#include "platform/CCLog.h"

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host of an http or https URL, lower case, without user information or port.
std::string hostOf(const std::string& url, const std::string& scheme) {
    const std::string prefix = scheme + "://";
    if (lower(url.substr(0, prefix.size())) != prefix) return "";
    const size_t start = prefix.size();
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.find('@') != std::string::npos) return "";  // no user information
    const size_t colon = authority.find(':');
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
            return "";
        authority.resize(colon);
    }
    for (unsigned char c : authority)
        if (!std::isalnum(c) && c != '.' && c != '-') return "";
    return lower(authority);
}

}  // namespace

std::string InstallLinkFilter::httpsHost(const std::string& url) { return hostOf(url, "https"); }

InstallLinkFilter InstallLinkFilter::fromPackageConfig() {
    PackageConfig* package = PackageConfig::getInstance();
    std::vector<std::string> hosts;
    for (const std::string& url : {package->getBaseUrl(), package->getVersionCheckUrl()}) {
        for (const char* scheme : {"https", "http"}) {
            const std::string host = hostOf(url, scheme);
            if (!host.empty()) hosts.push_back(host);
        }
    }
    return InstallLinkFilter(hosts);
}

bool InstallLinkFilter::isAllowed(const std::string& url) const {
    const std::string host = httpsHost(url);
    const bool allowed =
        !host.empty() && std::find(m_allowedHosts.begin(), m_allowedHosts.end(), host) != m_allowedHosts.end();
    if (!allowed)
        engine::CCLogWarning("install link refused: not an https link to a host of the package configuration");
    return allowed;
}
