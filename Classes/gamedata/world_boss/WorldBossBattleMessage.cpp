#include "WorldBossBattleMessage.h"

#include <cstdlib>

#include "BossMessageConfig.h"
#include "platform/CCLog.h"
#include "out_base.pb.h"

void WorldBossBattleMessage::initWithMessage(const out_base::WorldBossBattleMsg& message) {
    type = message.type();
    infos.assign(message.info().begin(), message.info().end());
    damage = type == kDamageType && infos.size() >= 3 ? int32_t(std::atoi(infos[2].c_str())) : 0;
}

std::string WorldBossBattleMessage::getText() const {
    const WorldBossMessageCfg* cfg = WorldBossMessageConfig::getInstance()->getWorldBossMessageCfg(int(type));
    if (!cfg) return "";
    std::string text = cfg->words;
    for (size_t i = 0; i < infos.size(); ++i) {
        const std::string placeholder = "#" + std::to_string(i + 1) + "#";
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), infos[i]);
    }
    engine::CCLog("%s", text.c_str());
    return text;
}
