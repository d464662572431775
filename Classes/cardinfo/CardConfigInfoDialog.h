#pragma once

#include "CardInfoDialog.h"

// The information dialog of a table row rather than an owned card: a book, a knight skill or an
// equipment skill, with an optional action when its picture is tapped.
class CardConfigInfoDialog : public LayoutSubclass<CardConfigInfoDialog, CardInfoDialog> {
public:
    CardConfigInfoDialog() : LayoutSubclass("CardConfigInfoDialog") {}
    static CardConfigInfoDialog* createWithCardCfg(int mode, const CardCfg* cfg, engine::CCObject* leftTarget,
                                                   engine::SEL_MenuHandler leftSelector, engine::CCObject* rightTarget,
                                                   engine::SEL_MenuHandler rightSelector);

    void setCardCfg(const CardCfg* cfg) override;
    bool onAvatarTouched() override;
    void onFrameTouched() override;

    void setAvatarCallback(engine::CCObject* target, SEL_CardCfgHandler selector) { m_avatar = {target, selector}; }
    const CardCfg* getCardCfg() const { return m_pCardCfg; }

private:
    const CardCfg* m_pCardCfg = nullptr;
    AvatarCallback m_avatar;
};
