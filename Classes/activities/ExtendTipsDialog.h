#pragma once

#include "BaseTipDialog.h"

// A tip of any picture, name and description the caller gives.
class ExtendTipsDialog : public LayoutSubclass<ExtendTipsDialog, BaseTipDialog> {
public:
    ExtendTipsDialog() : LayoutSubclass("ExtendTipsDialog") {}
    // Null arguments count as empty texts. Null when the layout cannot be read.
    static ExtendTipsDialog* showWithInfo(const char* iconPath, const char* name, const char* desc);

    void setInfo(const char* iconPath, const char* name, const char* desc);
};
