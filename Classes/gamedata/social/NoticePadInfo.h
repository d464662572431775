#pragma once

#include <string>

#include "cocoa/CCObject.h"

// One text notice of the notice pad: its title and its body in the rich-text label's markup.
class NoticePadInfo : public engine::CCObject {
public:
    static NoticePadInfo* create(const std::string& title, const std::string& comment);

    std::string title;
    std::string comment;
};
