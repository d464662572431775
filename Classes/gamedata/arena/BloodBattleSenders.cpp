#include "BloodBattleSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int BloodBattleSenders::sendEnterDeadBattleUI() {
    brel::C2S_EnterDeadBattleUI message;
    return SenderWrapper::getInstance()->send(message);
}

int BloodBattleSenders::sendSetDeadBattleBuffId(uint32_t id) {
    brel::C2S_SetDeadBattleBuffId message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int BloodBattleSenders::sendSetDeadBattleMonster(uint32_t id, uint32_t level) {
    brel::C2S_SetDeadBattleMonster message;
    message.set_id(id);
    message.set_level(level);
    return SenderWrapper::getInstance()->send(message);
}

int BloodBattleSenders::sendDeadBattleSort() {
    brel::C2S_DeadBattleSort message;
    return SenderWrapper::getInstance()->send(message);
}

int BloodBattleSenders::sendUseDeadBattleBraveToken(uint32_t item_id) {
    brel::C2S_UseDeadBattleBraveToken message;
    message.set_item_id(item_id);
    return SenderWrapper::getInstance()->send(message);
}

int BloodBattleSenders::sendEnterDeadBattleUIEx() {
    brel::C2S_EnterDeadBattleUIEx message;
    return SenderWrapper::getInstance()->send(message);
}

int BloodBattleSenders::sendSetDeadBattleBuffIdEx(uint32_t id) {
    brel::C2S_SetDeadBattleBuffIdEx message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int BloodBattleSenders::sendSetDeadBattleMonsterEx(uint32_t id, uint32_t level) {
    brel::C2S_SetDeadBattleMonsterEx message;
    message.set_id(id);
    message.set_level(level);
    return SenderWrapper::getInstance()->send(message);
}
