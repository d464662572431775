// The card draw's rows of the notification table: the offer is the feature's own type, which the
// table only declares ahead.
#include <gtest/gtest.h>

#include "DrawCardCfg.h"
#include "DrawCardInfo.h"
#include "NotificationIds.h"
#include "cocoa/CCFloat.h"
#include "testsupport/PayloadCases.h"

namespace {

TEST(DrawCardNotificationsTest, TheOfferOpensWithTheListsOffset) {
    DrawCardInfo offer;
    DrawCardCfg description;
    engine::CCFloat offset(-120.0f);
    testsupport::expectPayloadFaults({
        {"the offer and the offset", kOpenCardDrawOffer, false, &offer, &offset, ""},
        {"the offer's description for the offer", kOpenCardDrawOffer, false, &description, &offset,
         "kOpenCardDrawOffer's first object is not of the table's type"},
        {"the offer for the offset", kOpenCardDrawOffer, false, &offer, &offer,
         "kOpenCardDrawOffer's second object is not of the table's type"},
    });
}

}  // namespace
