// The strengthen rows of the notification table: the card as it was before the strengthening is the
// feature's own type, which the table only declares ahead.
#include <gtest/gtest.h>

#include "NotificationIds.h"
#include "OldCardInfo.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "testsupport/PayloadCases.h"

namespace {

TEST(StrengthenNotificationsTest, TheAnimationCarriesTheResultAndTheCardAsItWas) {
    engine::CCDictionary result;
    engine::CCString text("old");
    OldCardInfo old;
    testsupport::expectPayloadFaults({
        {"the result and the old card", kOpenStrengthenAnimation, false, &result, &old, ""},
        {"a text for the old card", kOpenStrengthenAnimation, false, &result, &text,
         "kOpenStrengthenAnimation's second object is not of the table's type"},
        {"the old card for the result", kOpenStrengthenAnimation, false, &old, &old,
         "kOpenStrengthenAnimation's first object is not of the table's type"},
    });
}

}  // namespace
