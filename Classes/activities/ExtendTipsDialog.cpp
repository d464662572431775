#include "ExtendTipsDialog.h"

#include "label_nodes/CCLabelTTF.h"

namespace {

const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

ExtendTipsDialog* ExtendTipsDialog::showWithInfo(const char* iconPath, const char* name, const char* desc) {
    ExtendTipsDialog* dialog = createWithCCBI(itemInfoFile());
    if (!dialog) return nullptr;
    dialog->setInfo(iconPath, name, desc);
    dialog->CCDialog::show();
    return dialog;
}

void ExtendTipsDialog::setInfo(const char* iconPath, const char* name, const char* desc) {
    getNameLabel()->setString(orEmpty(name));
    setIcon(orEmpty(iconPath), 3);
    getDescLabel()->setString(orEmpty(desc));
}
