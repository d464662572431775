// The progress a goal row shows, by the goal's kind and target.
#include "AwardInfo.h"
#include "AwardModuleCell.h"
#include "CoreTableRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AwardModuleCellTest, ProgressTextByKindAndTarget) {
    struct Case {
        int processType, target;
        uint32_t progress;
        const char* text;
    };
    const std::vector<Case> cases = {
        {2, 3, 1, "1/3"},    {2, 99, 120, "120/99"}, {1, 30, 4, "4/7"},  // login days show over 7 whatever the target
        {2, 100, 99, "0/1"}, {2, 1000, 999, "0/1"},  {2, 1000, 1000, "1/1"}, {1, 100, 100, "1/1"},
    };
    for (const Case& c : cases) {
        AwardCfg* cfg = AwardCfg::create();
        cfg->process_type = c.processType;
        cfg->process_value = c.target;
        AwardInfo* info = AwardInfo::create(cfg);
        info->complete_num = c.progress;
        EXPECT_EQ(AwardModuleCell::progressText(*info), c.text)
            << c.processType << " " << c.target << " " << c.progress;
    }
}

}  // namespace
