#pragma once

#include <string>
#include <vector>

// Where update files may come from: http or https URLs of the hosts the package configuration
// names. Manifests and their base and file addresses come from the network, so each one is
// checked before it is followed.
class UpdateSourceFilter {
public:
    UpdateSourceFilter() = default;
    // The hosts of these URLs (the package configuration's endpoints) are the trusted ones.
    explicit UpdateSourceFilter(const std::vector<std::string>& trustedUrls);

    // The URL's host, lower case; empty when it is not an http or https URL with a host.
    static std::string webHost(const std::string& url);
    // Empty when the URL may be followed, else why not (for the log).
    std::string refusal(const std::string& url) const;
    bool allows(const std::string& url) const { return refusal(url).empty(); }

private:
    std::vector<std::string> m_hosts;
};
