#pragma once

#include <string>

#include "cocoa/CCObject.h"

// One advertisement picture of the notice pad: its title, where it is served and where its copy
// lives in the writable folder ("" when its name cannot be a file of that folder).
class NoticePadImageInfo : public engine::CCObject {
public:
    static NoticePadImageInfo* create(const std::string& title, const std::string& url, const std::string& localPath);

    std::string title;
    std::string url;
    std::string localPath;
};
