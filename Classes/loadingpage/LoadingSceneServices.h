#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actions/CCCallFunc.h"
#include "cocoa/CCObject.h"

struct ServerCfgData;

namespace engine {
class CCNode;
}

// Receives the package configuration's result: 0 when the web endpoints are ready.
typedef void (engine::CCObject::*SEL_PackageConfigResult)(int, const std::string*);

// What the loading scene asks of the app shell and of the login page it adds; the app fills them
// in. An empty function is skipped: no platform SDK, no waiting indicator, no login page calls.
struct LoadingSceneServices {
    // The platform SDK, when one is present.
    std::function<bool()> hasPlatform;
    std::function<int()> platformId;
    std::function<int()> gameId;
    std::function<std::string()> platformTag;
    std::function<std::string()> sourceCode;
    std::function<bool()> isUpdateByPlatform;
    std::function<void()> openLoginView;
    // Registers the game's receiver of the platform's results, once.
    std::function<void()> registerPlatformDelegate;
    // The publisher-account handler used without a platform SDK: game id, application key, base URL.
    std::function<void(int gameId, const std::string& appKey, const std::string& baseUrl)> setPublisherAccount;

    // The package configuration: resolves the web endpoints and calls back on the target.
    std::function<void(engine::CCObject* target, SEL_PackageConfigResult callback)> initPackageConfig;
    std::function<int()> packageSource;

    // The device: the bundle, the system waiting indicator, the install link, system alerts.
    std::function<std::string()> bundleIdentifier;
    std::function<std::string()> bundleVersion;
    std::function<void(const std::string& text)> showWaitingHud;
    std::function<void()> hideWaitingHud;
    // False when the link is refused.
    std::function<bool(const std::string& manifestUrl)> openInstallUrl;
    // One button; dismissing it calls the callback on the target.
    std::function<void(const std::string& title, const std::string& message, const std::string& button,
                       engine::CCObject* target, engine::SEL_CallFunc callback)>
        showAlert;
    // Whether a system alert stands over the screen, taking every touch.
    std::function<bool()> alertShown;

    // The login page, added to the scene once the tables are loaded.
    std::function<engine::CCNode*()> createLoginPage;
    std::function<bool(engine::CCNode* node)> isLoginPage;
    std::function<void(engine::CCNode* page)> onPlatformLoginSucceeded;
    std::function<void(engine::CCNode* page, int code, const std::string& text)> onPlatformLoginFailed;
    std::function<void(engine::CCNode* page, bool enabled)> setMenuEnabled;
    std::function<void(engine::CCNode* page)> refreshAccount;
    std::function<void(engine::CCNode* page, const ServerCfgData& server)> selectServer;
    std::function<void(engine::CCNode* page)> refreshServerList;

    // The edition settings: the bundle identifiers that wait with the update text, the publisher
    // account service's application key and base URL.
    std::vector<std::string> updateTextEditions;
    std::string publisherAppKey;
    std::string publisherBaseUrl;
};
