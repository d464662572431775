#pragma once

#include "BaseTipDialog.h"

class GameItemCfg;

// What an item is: its name, icon and description.
class ItemTipDialog : public BaseTipDialog {
public:
    static ItemTipDialog* createWithCCBI(const char* ccbi) { return LayoutFactory::create<ItemTipDialog>(ccbi); }
    // Opens the tip of the item on the running scene; null for no item or an unreadable layout.
    static ItemTipDialog* showWithItem(const GameItemCfg* item);

    // Nothing for no item.
    void setItem(const GameItemCfg* item);

private:
    friend class LayoutFactory;
    ItemTipDialog() : BaseTipDialog("ItemTipDialog") {}
};
