#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCInteger;
}

class CCEditBoxExt;

// A new name for the role, paid with a rename item: checked on the device (not empty, at most six
// characters, no forbidden word), sent with the item's id, and the dialog closes when the server
// accepts; a refusal leaves it open with the typed name.
class ChangeNameDialog : public LayoutOwner<ChangeNameDialog, CCDialog> {
public:
    ChangeNameDialog();
    static const int kMaxLength = 6;

    // The shown dialog; null when the layout cannot be read or the player holds no item of the id.
    static ChangeNameDialog* showWithItem(uint32_t itemId);
    // The language text of the first check a name fails, 0 when it passes.
    static unsigned refusalOf(const char* name);

    bool initWithItem(uint32_t itemId);
    void onEnter() override;
    void onExit() override;

    // Null when the layout has no edit box.
    CCEditBoxExt* getEditBox() const { return m_pEditBox; }
    uint32_t getItemId() const { return m_itemId; }

private:
    // Hears kNameChanged.
    void onNameChanged(engine::CCInteger* first);
    void onConfirm(engine::CCObject* sender);
    void onClickClose(engine::CCObject* sender);
    void onEditClicked(engine::CCObject* sender, engine::extension::CCControlEvent event);

    uint32_t m_itemId = 0;
    CCEditBoxExt* m_pEditBox = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ChangeNameDialog> notifications();
    NotificationSubscription<ChangeNameDialog> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
