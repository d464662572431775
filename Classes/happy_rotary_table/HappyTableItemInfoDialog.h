#pragma once

#include "BaseTipDialog.h"

struct HappyTableCfg;

// The award of one rotary-table cell: its name, its icon in the frame of its quality and its
// description.
class HappyTableItemInfoDialog : public LayoutSubclass<HappyTableItemInfoDialog, BaseTipDialog> {
public:
    HappyTableItemInfoDialog() : LayoutSubclass("HappyTableItemInfoDialog") {}
    // Null when the layout cannot be read or lacks a member.
    static HappyTableItemInfoDialog* createWithCCBI(const char* ccbi);
    // Nothing for null: the layout's own texts stay.
    void setItem(const HappyTableCfg* row);
};
