#include "BeautyReceivers.h"

#include <string>

#include "BeautyConfigTable.h"
#include "BeautyDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameHandler.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "ILineupBonuses.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace {

const unsigned kPlayMoneyText = 45043;
const unsigned kPlayItemText = 45044;

void refreshBeautyBonus() {
    if (ILineupBonuses* bonuses = GameServices::lineupBonuses()) bonuses->refreshBeautyBonus();
}

// The name text of the stored beauty of that id; 0 without one or without its row.
int nameIdOf(uint32_t id) {
    const BeautyInfo* beauty = BeautyDataManager::getInstance()->findBeautyById(id);
    return beauty && beauty->getBeautyCfg() ? beauty->getBeautyCfg()->name_id : 0;
}

std::string playText(const brel::S2C_PlayBeauty& message) {
    std::string text;
    QorvLanguage* words = QorvLanguage::getInstance();
    if (message.money() != 0)
        text = words->getTextWithStrings(kPlayMoneyText, {std::to_string(message.money()).c_str()});
    if (message.items_size() == 0) return text;
    const out_base::Item& first = message.items(0);
    DataManager::Item held = DataManager::getInstance()->findItemById(first.id());
    if (!held || !held->cfg) return text + words->getText(kPlayItemText);
    return text + words->getTextWithStrings(kPlayItemText,
                                            {held->cfg->name.c_str(), std::to_string(first.stack_size()).c_str()});
}

// Level-up and love: the beauty is replaced (or added) and its name reported.
template <int Id, class Message>
void applyBeautyChange(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    Message message;
    if (!GameHandler::parse(body, length, message) || !GameHandler::succeeded(int(message.ret()))) return;
    BeautyDataManager::getInstance()->updateBeauty(message.beauty());
    const int nameId = nameIdOf(message.beauty().id());
    refreshBeautyBonus();
    Payloads::post<Id>(engine::CCInteger::create(nameId));
}

}  // namespace

namespace GameHandler {

void recvGetBeautyList(const char* body, int length) {
    brel::S2C_GetBeautyList message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    BeautyDataManager* beauties = BeautyDataManager::getInstance();
    beauties->clearBeauties();
    for (const auto& beauty : message.beautylist()) beauties->addBeauty(beauty);
    beauties->setPlayNum(int(message.play_num()));
    beauties->setNiceNum(int(message.nice_num()));
    refreshBeautyBonus();
    Payloads::post<kBeautiesChanged>();
}

void recvPlayBeauty(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_PlayBeauty message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    GameServices::ui().showMessageTips(playText(message));
    BeautyDataManager::getInstance()->setPlayNum(int(message.play_num()));
    Payloads::post<kBeautyPlayed>();
}

void recvLevelupBeauty(const char* body, int length) {
    applyBeautyChange<kBeautyLevelledUp, brel::S2C_LevelupBeauty>(body, length);
}

void recvLoveBeauty(const char* body, int length) {
    applyBeautyChange<kBeautyLoved, brel::S2C_LoveBeauty>(body, length);
}

void recvOpenBeauty(const char* body, int length) {
    brel::S2C_OpenBeauty message;
    if (!parse(body, length, message)) return;
    if (message.ret() == brel::RET_BEAUTY_CONDITION_NOT_ARRIVE) {
        Payloads::post<kBeautyNotYetOpen>(engine::CCInteger::create(int(message.info_id())));
        return;
    }
    if (!succeeded(int(message.ret()))) return;
    BeautyDataManager::getInstance()->addBeauty(message.beauty());
    Payloads::post<kBeautyOpened>(engine::CCInteger::create(nameIdOf(message.beauty().id())));
}

void recvBeautyRankSort(const char* body, int length) {
    brel::S2C_BeautyRankSort message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    BeautyDataManager* beauties = BeautyDataManager::getInstance();
    beauties->clearRankRoleInfos();
    for (const auto& info : message.info()) beauties->addRankRoleInfo(info);
    Payloads::post<kBeautyRankingChanged>();
}

void recvUseBeautyNice(const char* body, int length) {
    GameServices::ui().hideLoadingPage();
    brel::S2C_UseBeautyNice message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    BeautyDataManager::getInstance()->setNiceNum(int(message.nice_num()));
    Payloads::post<kBeautyNiceUsed>();
}

}  // namespace GameHandler

void registerBeautyReceivers(MessageDispatcher& dispatcher) {
    using namespace GameHandler;
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetBeautyList, &recvGetBeautyList},
        {brel::ID_S2C_PlayBeauty, &recvPlayBeauty},
        {brel::ID_S2C_LevelupBeauty, &recvLevelupBeauty},
        {brel::ID_S2C_LoveBeauty, &recvLoveBeauty},
        {brel::ID_S2C_OpenBeauty, &recvOpenBeauty},
        {brel::ID_S2C_BeautyRankSort, &recvBeautyRankSort},
        {brel::ID_S2C_UseBeautyNice, &recvUseBeautyNice},
    });
}
