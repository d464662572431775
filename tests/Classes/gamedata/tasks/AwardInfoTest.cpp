// An award goal of the player's task and activity lists: finished once its progress reaches its
// row's target, and copied whole.
#include <gtest/gtest.h>

#include "AwardInfo.h"
#include "ConfigDataManager.h"
#include "out_base.pb.h"

namespace {

TEST(AwardInfoTest, AnAwardIsFinishedOnceItsProgressReachesTheTarget) {
    EXPECT_EQ(nullptr, AwardInfo::create(nullptr));
    out_base::AwardUnit unit;
    unit.set_award_info_id(51);  // target 10
    unit.set_get_awarded(true);
    for (uint32_t progress : {9u, 10u, 11u}) {
        unit.set_complete_num(progress);
        AwardInfo* award = AwardInfo::create(ConfigDataManager::getInstance()->getAwardCfg(51));
        award->initWithMessage(unit);
        EXPECT_EQ(progress >= 10, award->isFinished()) << progress;
        AwardInfo* copy = award->clone();
        EXPECT_EQ(award->cfg, copy->cfg);
        EXPECT_EQ(progress, copy->complete_num);
        EXPECT_TRUE(copy->get_awarded);
        EXPECT_EQ(award->isFinished(), copy->isFinished());
    }
    // Without a row no progress finishes it.
    unit.set_award_info_id(99);
    unit.set_complete_num(1000);
    AwardInfo* award = AwardInfo::create(ConfigDataManager::getInstance()->getAwardCfg(51));
    award->initWithMessage(unit);
    EXPECT_EQ(nullptr, award->cfg);
    EXPECT_FALSE(award->isFinished());
}

}  // namespace
