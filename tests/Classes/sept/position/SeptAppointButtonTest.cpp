// Which button a post's cell offers, in each mode, for each kind of holder.
#include <gtest/gtest.h>

#include "SeptAppointPage.h"

namespace {

struct Case {
    bool masterChange;
    int holderPosition;  // -1: the post is empty
    bool holderIsPlayer;
    int button;
};

TEST(SeptAppointButtonTest, EachCellOffersTheButtonOfItsModeAndHolder) {
    const Case cases[] = {
        // Appointment: empty posts are filled, others' posts emptied; never the master's or one's own.
        {false, -1, false, SeptAppointPage::kAppointTag},
        {false, 1, false, SeptAppointPage::kNoButton},
        {false, 1, true, SeptAppointPage::kNoButton},
        {false, 2, true, SeptAppointPage::kNoButton},
        {false, 3, false, SeptAppointPage::kDismissTag},
        {false, 8, false, SeptAppointPage::kDismissTag},
        // Master change: any holder but the master may take over; empty posts offer nothing.
        {true, -1, false, SeptAppointPage::kNoButton},
        {true, 1, true, SeptAppointPage::kNoButton},
        {true, 2, false, SeptAppointPage::kChangeMasterTag},
        {true, 5, true, SeptAppointPage::kChangeMasterTag},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeptAppointPage::buttonFor(c.masterChange, c.holderPosition, c.holderIsPlayer), c.button)
            << "master change " << c.masterChange << ", holder at " << c.holderPosition << ", player "
            << c.holderIsPlayer;
}

}  // namespace
