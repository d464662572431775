#pragma once

#include <vector>

#include "BasePage.h"

class CheckComboUtils;
class SlotInfo;
struct OldSlotInfo;

// The rich-text tip that floats up over the line-up after a card went into or out of a place,
// telling what the card brings and the combos it set off; it removes itself when it has faded.
class CheckComboTips : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/lineup_tips.ccbi"; }
    static const int kBackgroundTag = 1;

    // Null when there is nothing to tell or the layout cannot be read.
    static CheckComboTips* create(SlotInfo* slot, int slotType, int pastId, const OldSlotInfo& old);
    ~CheckComboTips() override;

    std::vector<int> getTriggeredSlots() const;
    CheckComboUtils* getUtils() const { return m_pUtils; }

private:
    friend class ListPageSupport;
    // Keeps the tip's text and the combos it set off.
    explicit CheckComboTips(CheckComboUtils* utils);

    // The text over the layout's background, then the rise, the pause and the fade.
    bool onLoaded() override;

    CheckComboUtils* m_pUtils = nullptr;
};
