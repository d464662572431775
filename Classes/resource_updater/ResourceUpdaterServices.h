#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actions/CCCallFunc.h"

// What the resource updater asks of the app shell; the app fills it in. An empty function is
// skipped: no resource location, empty bundle values, no alert.
struct ResourceUpdaterServices {
    // The package configuration's resource location, ending in "/app_package/resource/".
    std::function<std::string()> resourcePackageUrl;
    // The package configuration's web addresses: their hosts are the only ones update manifests and
    // files are taken from.
    std::function<std::vector<std::string>()> trustedUrls;
    // The bundle's identifier and version, and the package type of "app_versions.plist".
    std::function<std::string()> bundleIdentifier;
    std::function<std::string()> bundleVersion;
    std::function<std::string()> packageType;
    // A system alert with one button; dismissing it calls the callback on the target.
    std::function<void(const std::string& title, const std::string& message, const std::string& button,
                       engine::CCObject* target, engine::SEL_CallFunc callback)>
        showAlert;
    // A system alert with its cancel button and one other button, each calling its callback.
    std::function<void(const std::string& title, const std::string& message, const std::string& cancelButton,
                       const std::string& otherButton, engine::CCObject* target, engine::SEL_CallFunc cancelCallback,
                       engine::SEL_CallFunc otherCallback)>
        showChoice;
    // Ends the app as the system's own quit does.
    std::function<void()> quit;
};
