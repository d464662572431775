#include "SeptWarReceivers.h"

#include <string>

#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ISeptBattles.h"
#include "MessageDispatcher.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "SeptMarkers.h"
#include "SeptServices.h"
#include "SeptSlotManager.h"
#include "SeptTechnologyDataManager.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"

namespace {

const int kBattlePreview = 1283;
const int kBattleApplied = 1284;
const int kBattlePoint = 1285;
const int kBattleChallenge = 1286;
const int kTechnologies = 1424;
const int kSlotCards = 1463;
const int kSlotsChanged = 1470;
const int kSlotEquipped = 1464;
const int kSlotUnequipped = 1466;
const unsigned kActivatedText = 40050;
const unsigned kMoneyText = 32032;
const uint32_t kAttack = 1;
const uint32_t kDefence = 2;

ICommonUi& ui() { return GameServices::ui(); }

// A language text whose first "#1#" takes the value; a text without the marker shows nothing.
void placeholderTip(unsigned textId, const std::string& value) {
    std::string text = QorvLanguage::getInstance()->getText(textId);
    if (replaceSeptMarker(text, 1, value)) ui().showMessageTips(text);
}

void putString(engine::CCDictionary* dictionary, const std::string& key, const std::string& value) {
    dictionary->setObject(engine::CCString::create(value), key);
}

// The hiding receivers' common start: the loading page goes, the body is read and its result shown.
template <class Message>
bool hideAndSucceed(const char* body, int length, Message& message) {
    ui().hideLoadingPage();
    return GameHandler::parse(body, length, message) && GameHandler::succeeded(int(message.ret()));
}

template <class Message>
bool parseSucceeded(const char* body, int length, Message& message) {
    return GameHandler::parse(body, length, message) && GameHandler::succeeded(int(message.ret()));
}

void arrangeBoth() {
    SeptSlotManager::getInstance()->arrangeSlotList(kAttack);
    SeptSlotManager::getInstance()->arrangeSlotList(kDefence);
}

engine::CCDictionary* pointEntry(const out_base::SeptBattlePointInfo& info) {
    engine::CCDictionary* entry = engine::CCDictionary::create();
    Payloads::putInteger(entry, "seq", int(info.seq()));
    Payloads::putInteger(entry, "id", int(info.id()));
    putString(entry, "name", info.name());
    entry->setObject(engine::CCBool::create(info.state()), "state");
    Payloads::putInteger(entry, "exploit", int(info.exploit()));
    Payloads::putInteger(entry, "contribute", int(info.contribute()));
    return entry;
}

}  // namespace

namespace GameHandler {

void recvSeptBattlePreview(const char* body, int length) {
    brel::S2C_SeptBattlePreview message;
    if (!parseSucceeded(body, length, message)) return;
    engine::CCDictionary* preview = engine::CCDictionary::create();
    Payloads::putInteger(preview, "ret", int(message.ret()));
    Payloads::putInteger(preview, "id", int(message.id()));
    putString(preview, "name", message.name());
    Payloads::putInteger(preview, "win_con", int(message.win_con()));
    Payloads::putInteger(preview, "lost_con", int(message.lost_con()));
    Payloads::post(kBattlePreview, preview);
}

void recvSeptBattleApply(const char* body, int length) {
    brel::S2C_SeptBattleApply message;
    if (parseSucceeded(body, length, message)) Payloads::post(kBattleApplied);
}

void recvSeptBattlePoint(const char* body, int length) {
    brel::S2C_SeptBattlePoint message;
    if (!parseSucceeded(body, length, message)) return;
    engine::CCDictionary* point = engine::CCDictionary::create();
    Payloads::putInteger(point, "ret", int(message.ret()));
    if (message.has_id()) Payloads::putInteger(point, "id", int(message.id()));
    if (message.has_name()) putString(point, "name", message.name());
    engine::CCArray* entries = engine::CCArray::createWithCapacity(unsigned(message.info_size()));
    for (const auto& info : message.info()) entries->addObject(pointEntry(info));
    point->setObject(entries, "info");
    Payloads::post(kBattlePoint, point);
}

void recvSeptBattleChallenge(const char* body, int length) {
    brel::S2C_SeptBattleChallenge message;
    if (!parseSucceeded(body, length, message)) return;
    if (ISeptBattles* battles = SeptServices::battles()) battles->playSeptBattleChallenge(message);
    Payloads::post(kBattleChallenge);
}

void recvSeptBattleNotice(const char*, int) {}

void recvGetSeptTechnologyList(const char* body, int length) {
    brel::S2C_GetSeptTechnologyList message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptTechnologyDataManager* technologies = SeptTechnologyDataManager::getInstance();
    technologies->clear();
    for (const auto& technology : message.techlist()) technologies->add(technology);
    technologies->setCallNum(int(message.call_num()));
    Payloads::post(kTechnologies);
}

void recvUpgradeSeptTechnology(const char* body, int length) {
    brel::S2C_UpgradeSeptTechnology message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptTechnologyDataManager::getInstance()->addOrUpdate(message.tech());
    Payloads::post(kTechnologies);
}

void recvActivateSeptTechnology(const char* body, int length) {
    brel::S2C_ActivateSeptTechnology message;
    if (hideAndSucceed(body, length, message)) placeholderTip(kActivatedText, "0");
}

void recvReceiveSeptTechnologyMoney(const char* body, int length) {
    brel::S2C_ReceiveSeptTechnologyMoney message;
    if (hideAndSucceed(body, length, message)) placeholderTip(kMoneyText, std::to_string(message.money()));
}

void recvGetSeptSlotList(const char* body, int length) {
    brel::S2C_GetSeptSlotList message;
    if (!GameHandler::parse(body, length, message)) return;
    SeptSlotManager* slots = SeptSlotManager::getInstance();
    slots->clear();  // a refused list leaves both line-ups empty
    if (!succeeded(int(message.ret()))) return;
    for (const auto& slot : message.attack_lineup().sept_slot()) slots->addSlot(slot, kAttack);
    for (const auto& slot : message.defend_lineup().sept_slot()) slots->addSlot(slot, kDefence);
}

void recvGetSeptSlotCardList(const char* body, int length) {
    brel::S2C_GetSeptSlotCardList message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptSlotManager* slots = SeptSlotManager::getInstance();
    for (const auto& knight : message.attack_equipped_knight()) slots->addKnight(knight, kAttack);
    for (const auto& piece : message.attack_equipped_equipment()) slots->addEquipment(piece, kAttack);
    for (const auto& knight : message.defend_equipped_knight()) slots->addKnight(knight, kDefence);
    for (const auto& piece : message.defend_equipped_equipment()) slots->addEquipment(piece, kDefence);
    arrangeBoth();
    Payloads::post(kSlotCards);
}

void recvEquipSeptSlot(const char* body, int length) {
    brel::S2C_EquipSeptSlot message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptSlotManager::getInstance()->equipSlot(int(message.slot()), int(message.role_slot()), message.type());
    arrangeBoth();
    Payloads::post(kSlotsChanged);
    Payloads::post(kSlotEquipped);
}

void recvUnEquipSeptSlot(const char* body, int length) {
    brel::S2C_UnEquipSeptSlot message;
    if (!hideAndSucceed(body, length, message)) return;
    SeptSlotManager::getInstance()->unEquipSlot(int(message.slot()), message.type());
    arrangeBoth();
    Payloads::post(kSlotsChanged);
    Payloads::post(kSlotUnequipped);
}

}  // namespace GameHandler

void registerSeptWarReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_SeptBattlePreview, &recvSeptBattlePreview},
        {brel::ID_S2C_SeptBattleApply, &recvSeptBattleApply},
        {brel::ID_S2C_SeptBattlePoint, &recvSeptBattlePoint},
        {brel::ID_S2C_SeptBattleChallenge, &recvSeptBattleChallenge},
        {brel::ID_S2C_SeptBattleNotify, &recvSeptBattleNotice},
        {brel::ID_S2C_AttSeptChallengeNotify, &recvSeptBattleNotice},
        {brel::ID_S2C_DefSeptChallengeNotify, &recvSeptBattleNotice},
        {brel::ID_S2C_GetSeptTechnologyList, &recvGetSeptTechnologyList},
        {brel::ID_S2C_UpgradeSeptTechnology, &recvUpgradeSeptTechnology},
        {brel::ID_S2C_ActivateSeptTechnology, &recvActivateSeptTechnology},
        {brel::ID_S2C_ReceiveSeptTechnologyMoney, &recvReceiveSeptTechnologyMoney},
        {brel::ID_S2C_GetSeptSlotList, &recvGetSeptSlotList},
        {brel::ID_S2C_GetSeptSlotCardList, &recvGetSeptSlotCardList},
        {brel::ID_S2C_EquipSeptSlot, &recvEquipSeptSlot},
        {brel::ID_S2C_UnEquipSeptSlot, &recvUnEquipSeptSlot},
    });
}
