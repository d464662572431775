#pragma once

#include "BaseTipDialog.h"

// A tip of any picture, name and description the caller gives.
class ExtendTipsDialog : public BaseTipDialog {
public:
    static ExtendTipsDialog* createWithCCBI(const char* ccbi) { return createTip<ExtendTipsDialog>(ccbi); }
    // Null arguments count as empty texts. Null when the layout cannot be read.
    static ExtendTipsDialog* showWithInfo(const char* iconPath, const char* name, const char* desc);

    void setInfo(const char* iconPath, const char* name, const char* desc);

protected:
    const char* className() const override { return "ExtendTipsDialog"; }

private:
    friend class BaseTipDialog;
    ExtendTipsDialog() = default;
};
