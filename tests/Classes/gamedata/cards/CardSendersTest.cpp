#include <gtest/gtest.h>

#include "BeautySenders.h"
#include "CardSenders.h"
#include "ItemSenders.h"
#include "brel.pb.h"
#include "testsupport/SentFrames.h"

namespace {

using CardSendersTest = SentFrameTest;

TEST_F(CardSendersTest, CardItemAndBeautyRequestsCarryTheirFields) {
    EXPECT_EQ(
        sent<brel::C2S_Reincarnate>([&] { return CardSenders::sendReincarnate(5, {}, 0); }, brel::ID_C2S_Reincarnate),
        "target_card_id: 5");
    EXPECT_EQ(sent<brel::C2S_Reincarnate>(
                  [&] {
                      return CardSenders::sendReincarnate(5, {7, 8}, 9);
                  },
                  brel::ID_C2S_Reincarnate),
              "target_card_id: 5 source_card_id: 7 source_card_id: 8 source_item_id: 9");
    EXPECT_EQ(sent<brel::C2S_EndSynthesis>([&] { return ItemSenders::sendEndSynthesis(3, false); },
                                           brel::ID_C2S_EndSynthesis),
              "id: 3 is_rapid_finish: false");
    EXPECT_EQ(sent<brel::C2S_LevelupBeauty>([&] { return BeautySenders::sendLevelupBeauty(6, 60); },
                                            brel::ID_C2S_LevelupBeauty),
              "id: 6 itemId: 60");
}

}  // namespace
