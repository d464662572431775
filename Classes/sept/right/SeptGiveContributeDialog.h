#pragma once

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "NotificationSubscription.h"
#include "SeptBaseDialog.h"

namespace engine {
class CCLabelTTF;
}

// Hands out part of the clan's contribute by office tier: master, vice master, generals, captains
// and members, an amount per member each. The totals must fit the grantable share of the clan's
// contribute and the grant cool-down must be over before C2S_GrantContribute goes out.
class SeptGiveContributeDialog : public LayoutOwner<SeptGiveContributeDialog, SeptBaseDialog>,
                                 public engine::extension::CCEditBoxDelegate {
public:
    SeptGiveContributeDialog();
    static const char* layoutFile() { return "ui_ccb/sept_give_contribute.ccbi"; }
    static const int kTiers = 5;

    // The members bound and every tier cell found with its children.
    bool layoutComplete(const char* file) { return LayoutOwner::layoutComplete(file) && findCells(); }
    ~SeptGiveContributeDialog() override;

    void onEnter() override;
    void onExit() override;

    // Builds the amount fields and writes the tiers' counts and the clan's figures; true.
    virtual bool refresh();
    // The cell of the field gets its total: amount times members.
    // However the editing ends: the return key, a touch beside the box or another field.
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    // Return goes on to the next tier's field; in the members' field the editing has ended.
    void editBoxReturn(engine::extension::CCEditBox* editBox) override;

    engine::extension::CCEditBox* getAmountField(int tier) const { return m_cells[tier].field; }
    engine::CCLabelTTF* getTotalLabel(int tier) const { return m_cells[tier].total; }
    engine::CCLabelTTF* getCountLabel(int tier) const { return m_cells[tier].count; }
    engine::CCLabelTTF* getGiveContributeLabel() const { return m_pLabelGiveContribute; }

    // Decimal text as a number; no text or no number reads as 0.
    static int readNumber(const char* text);

private:
    // Hears kContributeGranted.
    void onContributeGranted();
    struct Cell {
        engine::CCLabelTTF* count = nullptr;
        engine::CCLabelTTF* style = nullptr;
        engine::CCNode* holder = nullptr;
        engine::CCLabelTTF* total = nullptr;
        engine::extension::CCEditBox* field = nullptr;
    };

    bool findCells();
    void onClickGiveBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelTotalContribute = nullptr;
    engine::CCLabelTTF* m_pLabelGiveContribute = nullptr;
    Cell m_cells[kTiers];

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptGiveContributeDialog> notifications();
    NotificationSubscription<SeptGiveContributeDialog> m_notifications{*this, notifications(),
                                                                       SubscriptionStart::kStopped};
};
