#include "SeptBattleMessage.h"

#include "SeptBattleMessageConfig.h"
#include "SeptMarkers.h"

std::string SeptBattleMessage::getText() const {
    const SeptBattleMessageCfg* row = SeptBattleMessageConfig::getInstance()->getSeptBattleMessageCfg(type);
    std::string text = row ? row->words : "";
    for (size_t i = 0; i < info.size(); ++i) replaceSeptMarker(text, int(i + 1), info[i]);
    return text;
}
