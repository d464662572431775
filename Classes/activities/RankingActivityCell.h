#pragma once

#include "ActivityBranchCell.h"
#include "CCBReader/CCNodeLoader.h"

class RankingActivityInfo;

// One band row of a ranking activity: its awards joined by plus signs and the claim button, which
// is enabled while the activity settles for a band the player is listed in with claims left.
class RankingActivityCell : public ActivityBranchCell {
public:
    static RankingActivityCell* create();

    // branchIndex counts from 1.
    void setActivityBranch(const RankingActivityInfo* info, int branchIndex);

private:
    RankingActivityCell() : ActivityBranchCell("RankingActivityCell") {}
};

// Scene-file class "DynamicActivityCell" of the ranking page.
class RankingActivityCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(RankingActivityCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return RankingActivityCell::create();
    }
};
