#pragma once

#include "LayoutFactory.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCInteger;
}

// The seven-day gifts side by side: each day receivable, overdue, received or not open yet, and
// the claim of a receivable gift by the receive button (the first one in the list) or by touching
// its day. Days 1 to 6 hold a day cell; the seventh day's button is the layout's own.
class SevenDayAwardDialog : public CCDialog {
public:
    static const char* layoutFile() { return "ui_ccb/seven_day_award_dialog.ccbi"; }
    static const int kCellTag = 100;
    static const int kDays = 7, kCellDays = 6;

    static SevenDayAwardDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<SevenDayAwardDialog>(file);
    }
    // Opens the dialog over the running scene; false when it cannot be made.
    static bool open();
    ~SevenDayAwardDialog() override;

    bool initCells();
    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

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
    friend class LayoutFactory;
    SevenDayAwardDialog() = default;
    void refresh();

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SevenDayAwardDialog> notifications();
    NotificationSubscription<SevenDayAwardDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
