#pragma once

#include <string>

#include "cocoa/CCObject.h"

// Opens the install link of a newer package as the version check names it: only an https link to
// a host of the package configuration, and only once the player confirmed in a system alert.
class InstallLinkOpener : public engine::CCObject {
public:
    static constexpr unsigned kTitleText = 43080;
    static constexpr unsigned kMessageText = 43081;
    static constexpr unsigned kButtonText = 43082;

    // False (with a log line) when the link is refused; otherwise the confirmation is shown.
    static bool open(const std::string& manifestUrl);
    // "itms-services://?action=download-manifest&url=<manifest URL>"
    static std::string installUrl(const std::string& manifestUrl);

    void onConfirmed();

private:
    explicit InstallLinkOpener(std::string manifestUrl) : m_strManifestUrl(std::move(manifestUrl)) {}

    std::string m_strManifestUrl;
};
