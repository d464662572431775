#include "CardStrengthenInfoDialog.h"

#include "CardInfo.h"

using namespace engine;

CardStrengthenInfoDialog* CardStrengthenInfoDialog::createWithCard(int mode, const CardInfo* card, CCObject* leftTarget,
                                                                   SEL_MenuHandler leftSelector, CCObject* rightTarget,
                                                                   SEL_MenuHandler rightSelector) {
    CardStrengthenInfoDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog) return nullptr;
    dialog->bindMembers();
    dialog->setMode(mode);
    dialog->setCallbacks(leftTarget, leftSelector, rightTarget, rightSelector);
    dialog->setCardInfo(card);
    return dialog;
}

void CardStrengthenInfoDialog::setCardInfo(const CardInfo* card) {
    CardInfoDialog::setCardInfo(card);
    if (card && card->cfg) setButtonsCardId(static_cast<int>(card->id));
}
