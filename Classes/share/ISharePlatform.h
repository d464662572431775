#pragma once

#include <map>
#include <string>

// What sharing needs of the app shell: the game's web base URL and the platform's social sharing.
class ISharePlatform {
public:
    using Params = std::map<std::string, std::string>;

    virtual ~ISharePlatform() = default;
    // The game's web base URL of the package source the app was built for.
    virtual std::string getWebBaseUrl() = 0;
    // The platform SDK is present and offers sharing.
    virtual bool isShareAvailable() = 0;
    // The two ways of the platform to share a title, a message and pictures, with their codes.
    virtual int shareTypeA(int code, const Params& params) = 0;
    virtual int shareTypeB(int code, const Params& params) = 0;
};
