#include "SeptLineupCell.h"
#include "SeptLineupPage.h"
#include "SeptSlotManager.h"
#include "out_base.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const uint32_t kAttack = 1;

TEST(SeptLineupRulesTest, TheLockRowFollowsTheSlotsUntilTheLineupIsFull) {
    const std::vector<std::pair<size_t, unsigned>> cases = {{0, 1}, {5, 6}, {17, 18}, {18, 18}};
    for (const auto& [slots, rows] : cases) EXPECT_EQ(SeptLineupPage::rowCount(slots), rows) << slots << " slots";
}

class SeptLineupStateTest : public testing::Test {
protected:
    void TearDown() override { SeptSlotManager::getInstance()->clear(); }
    // A slot of the attack line-up; its knight's card is in the line-up's cards when carded.
    static SeptSlotInfo* slot(int number, int knight, bool carded) {
        SeptSlotManager* slots = SeptSlotManager::getInstance();
        out_base::SeptSlot message;
        message.mutable_slot()->set_slot(uint32_t(number));
        if (knight > 0) message.mutable_slot()->set_knight_id(uint32_t(knight));
        slots->addSlot(message, kAttack);
        if (carded) {
            out_base::Knight card;
            card.set_id(uint32_t(knight));
            slots->addKnight(card, kAttack);
        }
        return slots->findSlot(number, kAttack);
    }
};

TEST_F(SeptLineupStateTest, ARowsStateComesFromItsSlotItsPlaceAndThePlayersPosition) {
    SeptSlotInfo* viceFree = slot(2, -1, false);
    SeptSlotInfo* ordinaryFree = slot(9, -1, false);
    SeptSlotInfo* taken = slot(10, 70, true);
    SeptSlotInfo* cardMissing = slot(11, 71, false);
    struct Case {
        const char* what;
        const SeptSlotInfo* slot;
        unsigned row;
        int position;
        SeptLineupCell::State expected;
    };
    const std::vector<Case> cases = {
        {"no slot", nullptr, 3, 0, SeptLineupCell::kLocked},
        {"the vice master's free slot first", viceFree, 0, 2, SeptLineupCell::kOwnFreePlace},
        {"a free slot first, of another position", viceFree, 0, 0, SeptLineupCell::kOtherFreePlace},
        {"an ordinary free slot first, for a member", ordinaryFree, 0, 0, SeptLineupCell::kOwnFreePlace},
        {"an ordinary free slot further down", ordinaryFree, 1, 0, SeptLineupCell::kOtherFreePlace},
        {"a slot with its knight", taken, 0, 0, SeptLineupCell::kOccupied},
        {"a knight whose card did not come", cardMissing, 2, 0, SeptLineupCell::kOtherFreePlace},
    };
    for (const Case& c : cases) EXPECT_EQ(SeptLineupCell::stateOf(c.slot, c.row, c.position), c.expected) << c.what;
}

}  // namespace
