#include "BeautyDataManager.h"

#include "BeautyConfigTable.h"
#include "out_base.pb.h"

namespace {

const uint32_t kGuideBeautyId = 1001;
const uint32_t kGuideBeautyInfoId = 101;

// The level the growth of a beauty's bonus counts from, by its stars.
int bandOf(int star) {
    if (star <= 0) return 1;
    if (star <= 7) return 10 * star;
    if (star <= 80) return 80;
    if (star <= 90) return 90;
    return 100;
}

}  // namespace

BeautyDataManager* BeautyDataManager::getInstance() {
    static BeautyDataManager instance;
    return &instance;
}

void BeautyDataManager::clearBeauties() { beauties_.clear(); }

void BeautyDataManager::addBeauty(const out_base::Beauty& message) {
    beauties_.emplace_back();
    beauties_.back().initWithMessage(message);
}

void BeautyDataManager::updateBeauty(const out_base::Beauty& message) {
    if (BeautyInfo* held = findBeautyById(message.id()))
        held->initWithMessage(message);
    else
        addBeauty(message);
}

BeautyInfo* BeautyDataManager::findBeautyById(uint32_t id) {
    for (BeautyInfo& beauty : beauties_) {
        if (beauty.getId() == id) return &beauty;
    }
    return nullptr;
}

BeautyInfo* BeautyDataManager::findBeautyByNameId(int nameId) {
    for (BeautyInfo& beauty : beauties_) {
        if (beauty.getBeautyCfg() && beauty.getBeautyCfg()->name_id == nameId) return &beauty;
    }
    return nullptr;
}

void BeautyDataManager::addGuideBeauty() {
    beauties_.emplace_back();
    beauties_.back().initWithValues(kGuideBeautyId, kGuideBeautyInfoId);
}

int BeautyDataManager::sumOverRows(int (*value)(const BeautyInfo&, const BeautyCfg&, int), int argument) const {
    int sum = 0;
    for (const BeautyInfo& beauty : beauties_) {
        if (beauty.getBeautyCfg()) sum += value(beauty, *beauty.getBeautyCfg(), argument);
    }
    return sum;
}

int BeautyDataManager::getAttackSum() const {
    return sumOverRows([](const BeautyInfo&, const BeautyCfg& row, int) { return row.attack; }, 0);
}

int BeautyDataManager::getDefenseSum() const {
    return sumOverRows([](const BeautyInfo&, const BeautyCfg& row, int) { return row.defense; }, 0);
}

int BeautyDataManager::getBuffSum(int buffType) const {
    return sumOverRows(
        [](const BeautyInfo& beauty, const BeautyCfg& row, int type) {
            return row.buff_type == type
                       ? getBuffValue(&row, static_cast<int>(beauty.getLevel()), static_cast<int>(beauty.getStar()))
                       : 0;
        },
        buffType);
}

int BeautyDataManager::getBuffValue(const BeautyCfg* row, int level, int star) {
    return row ? row->buff_init + row->buff_growth * (level - bandOf(star)) : 0;
}

void BeautyDataManager::clearRankRoleInfos() { ranking_.clear(); }

void BeautyDataManager::addRankRoleInfo(const out_base::BeautySortInfo& message) {
    ranking_.push_back(std::make_unique<BeautyRankRoleInfo>());
    ranking_.back()->initWithMessage(message);
}

BeautyRankRoleInfo* BeautyDataManager::getRankRoleInfoAt(unsigned index) const {
    return index < ranking_.size() ? ranking_[index].get() : nullptr;
}
