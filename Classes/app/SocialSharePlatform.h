#pragma once

#include "ISharePlatform.h"

// Sharing through the installed platform SDK, and the web base URL of the package source.
class SocialSharePlatform : public ISharePlatform {
public:
    static SocialSharePlatform* getInstance();

    std::string getWebBaseUrl() override;
    bool isShareAvailable() override;
    int shareTypeA(int code, const Params& params) override;
    int shareTypeB(int code, const Params& params) override;

private:
    SocialSharePlatform() = default;
};
