#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/BloodBattleReceivers.cpp read.

int SenderWrapper::sendEnterDeadBattleUI() {
    brel::C2S_EnterDeadBattleUI message;
    return send(brel::ID_C2S_EnterDeadBattleUI, message);
}

int SenderWrapper::sendSetDeadBattleBuffId(uint32_t id) {
    brel::C2S_SetDeadBattleBuffId message;
    message.set_id(id);
    return send(brel::ID_C2S_SetDeadBattleBuffId, message);
}

int SenderWrapper::sendSetDeadBattleMonster(uint32_t id, uint32_t level) {
    brel::C2S_SetDeadBattleMonster message;
    message.set_id(id);
    message.set_level(level);
    return send(brel::ID_C2S_SetDeadBattleMonster, message);
}

int SenderWrapper::sendDeadBattleSort() {
    brel::C2S_DeadBattleSort message;
    return send(brel::ID_C2S_DeadBattleSort, message);
}

int SenderWrapper::sendUseDeadBattleBraveToken(uint32_t item_id) {
    brel::C2S_UseDeadBattleBraveToken message;
    message.set_item_id(item_id);
    return send(brel::ID_C2S_UseDeadBattleBraveToken, message);
}

int SenderWrapper::sendEnterDeadBattleUIEx() {
    brel::C2S_EnterDeadBattleUIEx message;
    return send(brel::ID_C2S_EnterDeadBattleUIEx, message);
}

int SenderWrapper::sendSetDeadBattleBuffIdEx(uint32_t id) {
    brel::C2S_SetDeadBattleBuffIdEx message;
    message.set_id(id);
    return send(brel::ID_C2S_SetDeadBattleBuffIdEx, message);
}

int SenderWrapper::sendSetDeadBattleMonsterEx(uint32_t id, uint32_t level) {
    brel::C2S_SetDeadBattleMonsterEx message;
    message.set_id(id);
    message.set_level(level);
    return send(brel::ID_C2S_SetDeadBattleMonsterEx, message);
}
