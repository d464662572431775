#include "RankingActivityCell.h"

#include "RankingActivityChildInfo.h"
#include "RankingActivityInfo.h"
#include "RankingActivityModel.h"
#include "menu_nodes/CCMenuItemImage.h"

#include <cstdio>

using namespace engine;

namespace {

const char kPlusFrame[] = "dynamic_acitvity_+.png";

std::string caption(const RankingActivityChildInfo& branch) {
    char text[512];
    std::snprintf(text, sizeof text, "%s(%u/%u)", branch.comment.c_str(), branch.received, branch.count);
    return text;
}

}  // namespace

RankingActivityCell* RankingActivityCell::create() {
    RankingActivityCell* cell = new RankingActivityCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

void RankingActivityCell::setActivityBranch(const RankingActivityInfo* info, int branchIndex) {
    if (!info) return;
    m_nActivityId = info->id;
    m_nBranchIndex = branchIndex;
    const RankingActivityChildInfo* branch = info->getChildInfo(uint32_t(branchIndex));
    if (!branch || !hasMembers()) return;
    setUpRow(branchIndex, caption(*branch));
    m_pBtn->setEnabled(branch->can_receive && info->isReceivePeriod());
    int s = 0;
    for (const ActivityBranchItem& award : branch->awards) {
        if (s > kSlotCount - 1 || !m_pCells[s]) break;
        if (!setRewardSlot(m_pCells[s], award, RankingActivityModel::getAwardIconInfo(&award), "")) continue;
        showOperator(s, kPlusFrame);
        ++s;
    }
    finishSlots(s);
}
