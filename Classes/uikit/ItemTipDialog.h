#pragma once

#include "BaseTipDialog.h"

class GameItemCfg;

// What an item is: its name, icon and description.
class ItemTipDialog : public LayoutSubclass<ItemTipDialog, BaseTipDialog> {
public:
    ItemTipDialog() : LayoutSubclass("ItemTipDialog") {}
    // Opens the tip of the item on the running scene; null for no item or an unreadable layout.
    static ItemTipDialog* showWithItem(const GameItemCfg* item);

    // Nothing for no item.
    void setItem(const GameItemCfg* item);
};
