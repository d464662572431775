#include "CardConfigInfoDialog.h"

using namespace engine;

CardConfigInfoDialog* CardConfigInfoDialog::createWithCardCfg(int mode, const CardCfg* cfg, CCObject* leftTarget,
                                                              SEL_MenuHandler leftSelector, CCObject* rightTarget,
                                                              SEL_MenuHandler rightSelector) {
    CardConfigInfoDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog) return nullptr;
    dialog->bindMembers();
    dialog->setMode(mode);
    dialog->setCallbacks(leftTarget, leftSelector, rightTarget, rightSelector);
    dialog->setCardCfg(cfg);
    return dialog;
}

void CardConfigInfoDialog::setCardCfg(const CardCfg* cfg) {
    m_pCardCfg = cfg;
    CardInfoDialog::setCardCfg(cfg);
}

bool CardConfigInfoDialog::onAvatarTouched() {
    if (!m_avatar.installed()) return false;
    m_avatar.call(this, m_pCardCfg);
    return true;
}

void CardConfigInfoDialog::onFrameTouched() {
    if (buttonsHidden()) close();
}
