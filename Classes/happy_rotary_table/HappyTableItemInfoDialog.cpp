#include "HappyTableItemInfoDialog.h"

#include "HappyTableConfig.h"
#include "label_nodes/CCLabelTTF.h"

HappyTableItemInfoDialog* HappyTableItemInfoDialog::createWithCCBI(const char* ccbi) {
    return LayoutFactory::create<HappyTableItemInfoDialog>(ccbi);
}

void HappyTableItemInfoDialog::setItem(const HappyTableCfg* row) {
    if (!row) return;
    getNameLabel()->setString(row->name.c_str());
    setIcon(row->icon, row->quality);
    getDescLabel()->setString(row->comment.c_str());
}
