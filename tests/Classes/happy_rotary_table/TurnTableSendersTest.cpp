#include <gtest/gtest.h>

#include "TurnTableSenders.h"
#include "brel.pb.h"
#include "testsupport/SentFrames.h"

namespace {

using TurnTableSendersTest = SentFrameTest;

TEST_F(TurnTableSendersTest, ADrawCarriesTheTableTheDrawAndTheItem) {
    EXPECT_EQ(sent<brel::C2S_DrawTurnTableInfo>([&] { return TurnTableSenders::sendDrawTurnTableInfo(1, 2, 3); },
                                                brel::ID_C2S_DrawTurnTableInfo),
              "type: 1 draw_type: 2 item_id: 3");
}

}  // namespace
