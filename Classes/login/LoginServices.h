#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// What the login handler asks of the app shell and the pages above it; the app fills them in.
// An empty function is skipped: no URL, no platform SDK, the network taken as reachable.
struct LoginServices {
    // The package configuration's endpoints and channel.
    std::function<std::string()> serverListUrl;
    std::function<std::string()> startupPageUrl;
    std::function<std::string()> versionCheckUrl;
    std::function<std::string()> resourceCheckUrl;
    std::function<std::string()> userType;
    std::function<int()> packageSource;
    // The bundle's values.
    std::function<std::string()> bundleVersion;
    std::function<std::string()> bundleIdentifier;
    // The platform back-end.
    std::function<bool()> isSdkEnabled;
    std::function<std::string()> subPlatform;
    std::function<std::string(const std::string& key)> platformValue;
    std::function<void(const std::map<std::string, std::string>& param)> loginSuccess;
    std::function<void()> hideWaitingHud;
    // The network and its alert.
    std::function<bool()> isNetworkAvailable;
    std::function<void()> showNetworkUnavailableAlert;
    // Pages: the one-button confirm dialog with a language text, the network-broken dialog for a
    // connection, the wait page that opens role creation once its image is loaded.
    std::function<void(int textId)> showConfirm;
    std::function<void(uint32_t connectionId)> showNetworkBroken;
    std::function<void()> startRoleCreation;
    // The resource updater's answer to the resource check.
    std::function<void(bool update, const std::string& url)> onResourceCheckResult;
};
