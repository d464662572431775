#include "GuardGodnessSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int GuardGodnessSenders::sendEnterGGBattleUI() {
    brel::C2S_EnterGGBattleUI message;
    return SenderWrapper::getInstance()->send(message);
}

int GuardGodnessSenders::sendGetGGBattleNext(uint32_t info_id) {
    brel::C2S_GetGGBattleNext message;
    message.set_info_id(info_id);
    return SenderWrapper::getInstance()->send(message);
}

int GuardGodnessSenders::sendCallGGBattleBoss(uint32_t info_id) {
    brel::C2S_CallGGBattleBoss message;
    message.set_info_id(info_id);
    return SenderWrapper::getInstance()->send(message);
}

int GuardGodnessSenders::sendSetGGBattleMonster(uint32_t info_id, uint32_t is_double) {
    brel::C2S_SetGGBattleMonster message;
    message.set_info_id(info_id);
    message.set_is_double(is_double);
    return SenderWrapper::getInstance()->send(message);
}
