#pragma once

#include "ActivityBranchCell.h"
#include "CCBReader/CCNodeLoader.h"

class DynamicActivityInfo;

// One branch row of a dynamic activity: its conditions joined by plus signs, an equals sign and
// its rewards, what the player holds of each condition to keep or give, and the claim (or
// exchange) button.
class DynamicActivityCell : public ActivityBranchCell {
public:
    static DynamicActivityCell* create();

    // branchIndex counts from 1.
    void setActivityBranch(const DynamicActivityInfo* info, int branchIndex);

private:
    DynamicActivityCell() : ActivityBranchCell("DynamicActivityCell") {}
};

// Scene-file class "DynamicActivityCell".
class DynamicActivityCellLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(DynamicActivityCellLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return DynamicActivityCell::create();
    }
};
