#include "SeptTexts.h"

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "ItemInfo.h"
#include "QorvLanguage.h"
#include "SeptMarkers.h"
#include "brel.pb.h"

namespace {

const unsigned kPointEndText = 920574;
const unsigned kPointAwardText = 920579;
const unsigned kBossRankText = 40070;
const unsigned kBossKillText = 40073;
const unsigned kBossOpenText = 40076;
const unsigned kMoneyName = 10052;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// "name*count" of an item the player holds; "" otherwise.
std::string heldItem(uint32_t itemId, uint32_t count) {
    const DataManager::Item item = DataManager::getInstance()->findItemById(itemId);
    return item && item->cfg ? item->cfg->name + "*" + std::to_string(count) : "";
}

// The money and the item of an award, each only when set.
std::string award(uint32_t money, uint32_t itemId, uint32_t itemCount) {
    std::string out;
    if (money != 0) out += text(kMoneyName) + std::to_string(money);
    const std::string item = itemId != 0 ? heldItem(itemId, itemCount) : "";
    if (!item.empty()) out += " " + item;
    return out;
}

}  // namespace

std::string getSeptPointBattleEndText(int rank, int contribute, int honour) {
    std::string out = text(kPointEndText);
    replaceSeptMarker(out, 1, std::to_string(rank));
    replaceSeptMarker(out, 2, std::to_string(contribute));
    replaceSeptMarker(out, 3, std::to_string(honour));
    return out;
}

std::string getSeptPointAwardText(int money, int itemId, int itemCount) {
    std::string out = text(kPointAwardText);
    replaceSeptMarker(out, 1, std::to_string(money));
    replaceSeptMarker(out, 2, heldItem(uint32_t(itemId), uint32_t(itemCount)));
    return out;
}

std::string buildSeptBossLastAwardText(const brel::S2C_GetSeptBossBattleLastAward& reply) {
    std::string out = text(kBossRankText);
    replaceSeptMarker(out, 1, std::to_string(reply.rank()));
    replaceSeptMarker(out, 2, award(reply.rank_money(), reply.rank_item_id(), reply.rank_item_size()));
    if (reply.is_killer() != 0) {
        std::string kill = text(kBossKillText);
        replaceSeptMarker(kill, 3, award(reply.kill_money(), reply.kill_item_id(), reply.kill_item_size()));
        out += kill;
    }
    return out;
}

std::string buildSeptBossOpenText(const brel::S2C_OpenSeptBossBattle& reply) {
    if (!reply.has_open_money() && !reply.has_open_item_id()) return "";
    std::string out = text(kBossOpenText);
    if (reply.open_money() != 0) replaceSeptMarker(out, 1, std::to_string(reply.open_money()));
    if (reply.open_item_id() != 0) {
        const std::string item = heldItem(reply.open_item_id(), reply.open_item_size());
        replaceSeptMarker(out, 2, item.empty() ? " " : item);
    }
    return out;
}
