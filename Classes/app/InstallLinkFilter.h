#pragma once

#include <string>
#include <vector>

// The version check's install link comes from an unauthenticated reply: only an https link to a
// host the package configuration names is opened, and only after the player confirmed. Anything
// else is logged and ignored.
class InstallLinkFilter {
public:
    explicit InstallLinkFilter(std::vector<std::string> allowedHosts) : m_allowedHosts(std::move(allowedHosts)) {}
    // The hosts of the package configuration's web endpoints.
    static InstallLinkFilter fromPackageConfig();

    // The link's host, lower case; empty when the link is not an https URL with a host.
    static std::string httpsHost(const std::string& url);
    bool isAllowed(const std::string& url) const;

private:
    std::vector<std::string> m_allowedHosts;
};
