#include "CardDialogActions.h"

#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

using namespace engine;

namespace {}  // namespace

void CardDialogActions::openStrengthen(CCObject* dialog, const CardInfo& card) {
    Notification::post<kGuideProgress>();
    Notification::post<kOpenStrengthenPage>(dialog, CCInteger::create(card.cfg->card_type),
                                            CCInteger::create(static_cast<int>(card.id)));
}

void CardDialogActions::openReincarnate(CCObject* dialog, const CardInfo& card) {
    Notification::post<kOpenReincarnatePage>(
        dialog, CCString::createWithFormat("%d:%d", card.cfg->card_type, static_cast<int>(card.id)));
}

void CardDialogActions::openKnightChooser(CCObject* dialog) {
    Notification::post<kOpenCardEquipPage>(dialog, CCInteger::create(0));
}

bool CardDialogActions::pressRight(CCObject* dialog, const DialogCallback& right, const CardInfo* card) {
    if (right.installed()) {
        right.call(dialog);
        return true;
    }
    if (card && card->cfg && card->cfg->card_type == kCardTypeKnight) openKnightChooser(dialog);
    return false;
}
