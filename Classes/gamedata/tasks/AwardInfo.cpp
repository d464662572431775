#include "AwardInfo.h"

#include "ConfigDataManager.h"
#include "out_base.pb.h"

AwardInfo* AwardInfo::create(AwardCfg* cfg) {
    if (!cfg) return nullptr;
    AwardInfo* info = engine::ccFinishCreate(new AwardInfo(), true);
    info->cfg = cfg;
    return info;
}

void AwardInfo::initWithMessage(const out_base::AwardUnit& message) {
    cfg = ConfigDataManager::getInstance()->getAwardCfg(message.award_info_id());
    get_awarded = message.get_awarded();
    complete_num = message.complete_num();
}

bool AwardInfo::isFinished() const { return cfg && complete_num >= uint32_t(cfg->process_value); }

AwardInfo* AwardInfo::clone() const {
    AwardInfo* copy = create(cfg);
    if (!copy) return nullptr;
    copy->complete_num = complete_num;
    copy->get_awarded = get_awarded;
    return copy;
}
