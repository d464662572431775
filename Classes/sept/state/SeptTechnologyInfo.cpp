#include "SeptTechnologyInfo.h"

#include "SeptTechnologyConfig.h"
#include "out_base.pb.h"

void SeptTechnologyInfo::initWithMessage(const out_base::SeptTechnology& message) {
    tech_id = int(message.tech_id());
    info_id = int(message.info_id());
    is_active = int(message.is_active());
    cfg = SeptTechnologyConfig::getInstance()->getSeptTechnologyCfg(info_id);
}
