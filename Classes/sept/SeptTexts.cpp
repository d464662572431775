#include "SeptTexts.h"

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "ItemInfo.h"
#include "QorvLanguage.h"
#include "SeptMarkers.h"

namespace {

const unsigned kPointEndText = 920574;
const unsigned kPointAwardText = 920579;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// "name*count" of an item the player holds; "" otherwise.
std::string heldItem(uint32_t itemId, uint32_t count) {
    const DataManager::Item item = DataManager::getInstance()->findItemById(itemId);
    return item && item->cfg ? item->cfg->name + "*" + std::to_string(count) : "";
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
