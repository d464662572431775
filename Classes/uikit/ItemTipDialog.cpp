#include "ItemTipDialog.h"

#include "CoreTableRecords.h"
#include "label_nodes/CCLabelTTF.h"

ItemTipDialog* ItemTipDialog::showWithItem(const GameItemCfg* item) {
    if (!item) return nullptr;
    ItemTipDialog* dialog = createWithCCBI(itemInfoFile());
    if (!dialog) return nullptr;
    dialog->setItem(item);
    dialog->CCDialog::show();
    return dialog;
}

void ItemTipDialog::setItem(const GameItemCfg* item) {
    if (!item) return;
    getNameLabel()->setString(item->name.c_str());
    setIcon(item->icon_path, 3);
    getDescLabel()->setString(item->comment.c_str());
}
