#include <gtest/gtest.h>

#include "SeptWarSenders.h"
#include "brel.pb.h"
#include "testsupport/SentFrames.h"

namespace {

using SeptWarSendersTest = SentFrameTest;

TEST_F(SeptWarSendersTest, ClanWarRequestsCarryTheirFields) {
    EXPECT_EQ(sent<brel::C2S_UnEquipSeptSlot>([&] { return SeptWarSenders::sendUnEquipSeptSlot(3, 4); },
                                              brel::ID_C2S_UnEquipSeptSlot),
              "slot: 3 type: 4 flag: 0");
    EXPECT_EQ(sent<brel::C2S_KillSeptPoint>([&] { return SeptWarSenders::sendKillSeptPoint(11, 2); },
                                            brel::ID_C2S_KillSeptPoint),
              "index: 2 sept_id: 11");
}

}  // namespace
