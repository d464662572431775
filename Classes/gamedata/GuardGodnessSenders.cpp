#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/GuardGodnessReceivers.cpp read.

int SenderWrapper::sendEnterGGBattleUI() {
    brel::C2S_EnterGGBattleUI message;
    return send(brel::ID_C2S_EnterGGBattleUI, message);
}

int SenderWrapper::sendGetGGBattleNext(uint32_t info_id) {
    brel::C2S_GetGGBattleNext message;
    message.set_info_id(info_id);
    return send(brel::ID_C2S_GetGGBattleNext, message);
}

int SenderWrapper::sendCallGGBattleBoss(uint32_t info_id) {
    brel::C2S_CallGGBattleBoss message;
    message.set_info_id(info_id);
    return send(brel::ID_C2S_CallGGBattleBoss, message);
}

int SenderWrapper::sendSetGGBattleMonster(uint32_t info_id, uint32_t is_double) {
    brel::C2S_SetGGBattleMonster message;
    message.set_info_id(info_id);
    message.set_is_double(is_double);
    return send(brel::ID_C2S_SetGGBattleMonster, message);
}
