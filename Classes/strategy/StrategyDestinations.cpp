#include "StrategyDestinations.h"

#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "RechargeDialog.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kNotAvailableText = 43123;

StrategyDestination openPage(int notification) {
    StrategyDestination destination;
    destination.notification = notification;
    return destination;
}

// Opens the notification's page from this level on; below it, the tip.
StrategyDestination gated(int notification, int roleLevel, int fromLevel, const char* shownLevel, unsigned text) {
    StrategyDestination destination;
    if (roleLevel >= fromLevel) {
        destination.notification = notification;
    } else {
        destination.tipLevel = shownLevel;
        destination.tipText = text;
    }
    return destination;
}

StrategyDestination onEntry(int entry) {
    StrategyDestination destination = openPage(kOpenActivityPage);
    destination.object = StrategyDestination::kActivityEntry;
    destination.entry = entry;
    return destination;
}

}  // namespace

StrategyDestination StrategyDestination::of(int faction, int roleLevel, bool beautiesDisabled) {
    StrategyDestination destination;
    switch (faction) {
        case 14:
            return openPage(kOpenTaskPage);
        case 15:
            return gated(kOpenTaskMapPage, roleLevel, 20, "20", 99903);
        case 16:
            return openPage(kOpenPlunderPage);
        case 17:
            return gated(kOpenLootPage, roleLevel, 5, "5", 99902);
        case 18:
            return gated(kOpenArenaPage, roleLevel, 30, "30", 99904);
        case 19:
            return openPage(kOpenSalesPage);
        case 20:
            return openPage(kOpenActivityPage);
        case 21:
            return openPage(kOpenAchievementPage);
        case 22:
            destination.tipText = kNotAvailableText;
            return destination;
        case 23:
            return openPage(kOpenStrengthenPage);
        case 24:
            return openPage(kOpenReincarnatePage);
        case 25:
            return openPage(kOpenLineupPage);
        case 26:
            destination.recharge = true;
            return destination;
        case 27:
            return gated(kOpenBloodBattlePage, roleLevel, 25, "25", 44016);
        case 28:
            if (beautiesDisabled) {
                destination.tipText = kNotAvailableText;
                return destination;
            }
            return gated(kOpenBeautyPage, roleLevel, 10, "10", 99906);
        case 30:
            return onEntry(3);
        case 31:
            return onEntry(4);
        case 32:
            return openPage(kOpenHomePage);
        case 34:
            destination = gated(kOpenReincarnatePage, roleLevel, 20, "20", 99929);
            if (destination.notification) destination.object = kEquipmentReincarnation;
            return destination;
        default:
            return destination;
    }
}

void StrategyDestination::go() const {
    if (tipText) {
        showMessageTips((tipLevel + QorvLanguage::getInstance()->getText(tipText)).c_str());
        return;
    }
    if (recharge) {
        RechargeDialog::showDialog();
        return;
    }
    if (!notification) return;
    // Only the activity hub's page takes an entry, and only the reincarnate page a card.
    if (object == kActivityEntry)
        Notification::post<kOpenActivityPage>(nullptr, engine::CCInteger::create(entry));
    else if (object == kEquipmentReincarnation)
        Notification::post<kOpenReincarnatePage>(nullptr, engine::CCString::createWithFormat("%d:%d", 1, 0));
    else
        Notification::postEmpty(notification);
}
