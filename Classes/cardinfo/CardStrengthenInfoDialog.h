#pragma once

#include "CardInfoDialog.h"

// An owned card shown for strengthening, with the card id on both buttons; a tap on the frame
// leaves it open.
class CardStrengthenInfoDialog : public LayoutSubclass<CardStrengthenInfoDialog, CardInfoDialog> {
public:
    CardStrengthenInfoDialog() : LayoutSubclass("CardStrengthenInfoDialog") {}
    static CardStrengthenInfoDialog* createWithCard(int mode, const CardInfo* card, engine::CCObject* leftTarget,
                                                    engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                                                    engine::SEL_MenuHandler rightSelector);

    void setCardInfo(const CardInfo* card) override;
    void onFrameTouched() override {}
};
