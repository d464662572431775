#include "DynamicActivityCell.h"

#include "DynamicActivityChildInfo.h"
#include "DynamicActivityInfo.h"
#include "DynamicActivityModel.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <cstdio>

using namespace engine;

namespace {

const char kPlusFrame[] = "dynamic_acitvity_+.png";
const char kEqualsFrame[] = "dynamic_acitvity_=.png";
const char kExchangeFrame[] = "dynamic_activity_btn_exchange.png";
const uint32_t kExchangeActivity = 2, kHoldActivity = 4, kHiddenGoldActivity = 5;
const uint32_t kGoldRecord = 1, kMoneyRecord = 2;

std::string caption(const DynamicActivityChildInfo& branch) {
    char text[512];
    std::snprintf(text, sizeof text, "%s(%u/%u)", branch.des.c_str(), branch.count, branch.sum);
    return text;
}

// What the player owns of a condition to exchange or hold, over what it asks.
std::string ownedText(const DynamicActivityInfo* info, const ActivityBranchItem& cond) {
    if (info->type != kExchangeActivity && info->type != kHoldActivity) return "";
    if (cond.type == kGoldRecord || cond.type == kMoneyRecord) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%u/%d", DynamicActivityModel::getConditionProgress(info, &cond), int(cond.size));
    return text;
}

}  // namespace

DynamicActivityCell* DynamicActivityCell::create() {
    DynamicActivityCell* cell = new DynamicActivityCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

void DynamicActivityCell::setActivityBranch(const DynamicActivityInfo* info, int branchIndex) {
    if (!info) return;
    m_nActivityId = info->id;
    m_nBranchIndex = branchIndex;
    const DynamicActivityChildInfo* branch = info->getChildInfo(uint32_t(branchIndex));
    if (!branch || !hasMembers()) return;
    setUpRow(branchIndex, caption(*branch));
    if (info->type == kExchangeActivity) {
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kExchangeFrame)) {
            m_pBtn->setNormalSpriteFrame(frame);
            m_pBtn->setSelectedSpriteFrame(frame);
        }
    }
    int s = 0;
    for (const ActivityBranchItem& cond : branch->conds) {
        if (info->type == kHiddenGoldActivity && cond.type == kGoldRecord) continue;
        if (s > kSlotCount - 1 || !m_pCells[s]) break;
        if (!setRewardSlot(m_pCells[s], cond, DynamicActivityModel::getAwardIconInfo(&cond), ownedText(info, cond)))
            continue;
        showOperator(s, kPlusFrame);
        ++s;
    }
    if (s > 0 && s <= kSlotCount - 1) showOperator(s - 1, kEqualsFrame);
    for (const ActivityBranchItem& reward : branch->rewards) {
        if (s > kSlotCount - 1 || !m_pCells[s]) break;
        if (!setRewardSlot(m_pCells[s], reward, DynamicActivityModel::getAwardIconInfo(&reward), "")) continue;
        showOperator(s, kPlusFrame);
        ++s;
    }
    finishSlots(s);
}
