#pragma once

#include "actions/CCCallFunc.h"

class CCTimerLabelTTF;
class ItemInfo;
namespace engine {
class CCDictionary;
class CCInteger;
class CCMenuItem;
}  // namespace engine

// The war-free shield controls a page carries: the button that offers a shield, the button that
// marks a running one and the count-down. The page owns the nodes; the controls switch them
// between "no shield" and "shield running" and call the page back when the count-down ends.
class FreewarControls {
public:
    static constexpr int kShieldRunningText = 43067;
    static constexpr int kShieldItemIds[3] = {110, 111, 112};

    void bind(engine::CCMenuItem* offerButton, engine::CCMenuItem* stateButton, CCTimerLabelTTF* timer,
              engine::CCObject* target, engine::SEL_CallFuncN onTimerEnd);

    // From the reported seconds: a running shield counts them down; none offers a shield (only when
    // the page allows the offer).
    void showSeconds(int seconds, bool offerAllowed);
    // After a successful item use (the used item's configuration id, as a use's notification
    // carries it second): the shield runs for that item's value; false for a failed use (none),
    // which changes nothing.
    bool showItemUsed(engine::CCInteger* used);
    // The count-down has ended: the offer comes back.
    void showEnded();

    // The "peace_duration" seconds of the remaining durations; 0 when they carry none.
    static int peaceSecondsOf(engine::CCDictionary* durations);
    // The first held shield item of the ids 110, 111, 112 in this order; null when none is held.
    static const ItemInfo* findFreewarItem();
    // The shield dialog for the held shield item, or the shortage dialog of the shield item.
    static void offerShield();
    static void showShieldRunningTip();

private:
    void showRunning(int seconds);

    engine::CCMenuItem* m_pOfferButton = nullptr;
    engine::CCMenuItem* m_pStateButton = nullptr;
    CCTimerLabelTTF* m_pTimer = nullptr;
    engine::CCObject* m_pTarget = nullptr;
    engine::SEL_CallFuncN m_pfnTimerEnd = nullptr;
};
