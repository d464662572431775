#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "actions/CCCallFunc.h"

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
    // The platform account, when the build has a platform SDK: logged in, its account text, uuid,
    // password and platform id; its login view opened with one parameter (0 when it opened), its
    // logout, and the chosen server told to it.
    std::function<bool()> isPlatformLoggedIn;
    std::function<std::string()> platformLoginState;
    std::function<std::string()> platformUuid;
    std::function<std::string()> platformPassword;
    std::function<int()> platformId;
    std::function<int(const std::string& key, const std::string& value)> showPlatformLogin;
    std::function<void()> platformLogout;
    std::function<void(int serverId, const std::string& serverName)> setPlatformServerInfo;
    // The waiting indicator with a language text.
    std::function<void(int textId)> showWaitingHud;
    // A native alert with one button; its press calls the callback on the target (not retained).
    std::function<void(const std::string& title, const std::string& message, const std::string& button,
                       engine::CCObject* target, engine::SEL_CallFunc callback)>
        showAlert;
    // The reminders of the day's activities, once the player is in the game.
    std::function<void()> scheduleActivityReminders;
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
