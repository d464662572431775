#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCInteger;
}

// The seven-day gifts side by side: each day receivable, overdue, received or not open yet, and
// the claim of a receivable gift by the receive button (the first one in the list) or by touching
// its day. Days 1 to 6 hold a day cell; the seventh day's button is the layout's own.
class SevenDayAwardDialog : public LayoutOwner<SevenDayAwardDialog, CCDialog> {
public:
    static const char* layoutFile() { return "ui_ccb/seven_day_award_dialog.ccbi"; }
    static const int kCellTag = 100;
    static const int kDays = 7, kCellDays = 6;

    SevenDayAwardDialog();
    // Opens the dialog over the running scene; false when it cannot be made.
    static bool open();
    ~SevenDayAwardDialog() override;

    bool initCells();
    void onEnter() override;
    void onExit() override;

    void onClickReceiveBtn(engine::CCObject* sender);
    void onClickAwardCell(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);

    // The day button of day 1 to 7; null when the layout has none.
    engine::CCNode* getDayButton(int day);

private:
    // Hears kSevenGiftReceived.
    void onSevenGiftReceived(engine::CCInteger* id);
    // Hears kSevenGiftsListed.
    void onSevenGiftsListed();
    void refresh();

    // The day buttons "m_pCell1" to "m_pCell7", each one a layout may leave out.
    engine::CCNode* m_pCells[kDays] = {};
    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SevenDayAwardDialog> notifications();
    NotificationSubscription<SevenDayAwardDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
