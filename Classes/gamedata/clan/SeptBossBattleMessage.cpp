#include "SeptBossBattleMessage.h"

#include <cstdlib>

#include "BossMessageConfig.h"
#include "SeptMarkers.h"
#include "out_base.pb.h"

namespace {
const uint32_t kDamageLine = 3;
}

void SeptBossBattleMessage::initWithMessage(const out_base::SeptBossBattleMsg& message) {
    type = message.type();
    infos.assign(message.info().begin(), message.info().end());
    damage = type == kDamageLine && infos.size() >= 3 ? std::atoi(infos[2].c_str()) : 0;
}

std::string SeptBossBattleMessage::getText() const {
    const BossMessageCfg* row = SeptBossMessageConfig::getInstance()->getSeptBossMessageCfg(int(type));
    std::string text = row ? row->words : "";
    for (size_t i = 0; i < infos.size(); ++i) replaceSeptMarker(text, int(i + 1), infos[i]);
    return text;
}
