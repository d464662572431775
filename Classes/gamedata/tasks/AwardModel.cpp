#include "AwardModel.h"

#include "AwardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "RoleInfo.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"

#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

const int kAfterGoal = 1, kFromLevel = 2;

unsigned roleLevel() { return unsigned(DataManager::getInstance()->getRoleInfo().level); }

}  // namespace

AwardModel* AwardModel::getInstance() {
    static AwardModel* instance = nullptr;
    if (!instance) {
        instance = new AwardModel();
        std::atexit([] { instance->release(); });
    }
    return instance;
}

AwardModel::~AwardModel() { clear(); }

void AwardModel::clear() {
    for (auto& type : m_awards)
        for (auto& goal : type.second) goal.second->release();
    m_awards.clear();
    m_nUnclaimedCount = 0;
}

AwardInfo* AwardModel::findAwardInfo(unsigned type, unsigned id) const {
    auto ofType = m_awards.find(type);
    if (ofType == m_awards.end()) return nullptr;
    auto found = ofType->second.find(id);
    return found == ofType->second.end() ? nullptr : found->second;
}

void AwardModel::addAwardInfo(AwardInfo* info) {
    if (!info || !info->cfg) return;
    AwardInfo*& slot = m_awards[unsigned(info->cfg->type)][unsigned(info->cfg->id)];
    if (slot) return;
    info->retain();
    slot = info;
}

void AwardModel::initWithMessage(const brel::S2C_GetAwardModuleList& message) {
    if (message.ret() != 0) return;
    clear();
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const unsigned level = roleLevel();
    // A goal after another shows once that one is done: judged by the held goal when the model
    // has it, else (listed) by the goal's own progress, else (not listed) not at all.
    auto visible = [&](const AwardCfg& cfg, const uint32_t* ownProgress) {
        if (cfg.limit_type == kFromLevel) return level >= unsigned(cfg.limit_value);
        if (cfg.limit_type != kAfterGoal) return true;
        const AwardCfg* pre = tables->getAwardCfg(unsigned(cfg.limit_value));
        if (!pre) return true;
        if (const AwardInfo* held = findAwardInfo(unsigned(pre->type), unsigned(pre->id)))
            return held->complete_num >= uint32_t(pre->process_value);
        return ownProgress && *ownProgress >= uint32_t(cfg.process_value);
    };
    for (const out_base::AwardUnit& unit : message.awards()) {
        AwardCfg* cfg = tables->getAwardCfg(unit.award_info_id());
        const uint32_t progress = unit.complete_num();
        if (!cfg || !visible(*cfg, &progress)) continue;
        AwardInfo* goal = findAwardInfo(unsigned(cfg->type), unsigned(cfg->id));
        if (!goal) {
            goal = AwardInfo::create(cfg);
            addAwardInfo(goal);
        }
        goal->initWithMessage(unit);
        if (goal->isFinished() && !goal->get_awarded) ++m_nUnclaimedCount;
    }
    for (const auto& row : tables->getAwardCfgs()) {
        AwardCfg* cfg = row.second;
        if (findAwardInfo(unsigned(cfg->type), unsigned(cfg->id)) || !visible(*cfg, nullptr)) continue;
        addAwardInfo(AwardInfo::create(cfg));
    }
}

CCArray* AwardModel::getAwardList(unsigned type) const {
    std::vector<AwardInfo*> finished, unfinished;
    for (const auto& ofType : m_awards) {
        if (type != kAllTypes && ofType.first != type) continue;
        for (const auto& goal : ofType.second) {
            AwardInfo* info = goal.second;
            if (info->isFinished() && info->get_awarded) continue;
            (info->isFinished() ? finished : unfinished).push_back(info);
        }
    }
    CCArray* list = CCArray::create();
    for (const std::vector<AwardInfo*>* part : {&finished, &unfinished})
        for (AwardInfo* info : *part)
            if (AwardInfo* copy = info->clone()) list->addObject(copy);
    return list;
}

int AwardModel::getFinishedCount(unsigned type) const {
    int count = 0;
    for (const auto& ofType : m_awards) {
        if (type != kAllTypes && ofType.first != type) continue;
        for (const auto& goal : ofType.second)
            if (goal.second->isFinished() && !goal.second->get_awarded) ++count;
    }
    return count;
}
