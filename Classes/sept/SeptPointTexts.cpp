#include "SeptPointTexts.h"

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "ItemInfo.h"
#include "QorvLanguage.h"
#include "SeptMarkers.h"

namespace {
const unsigned kEndText = 920574;
const unsigned kAwardText = 920579;
}  // namespace

std::string getSeptPointBattleEndText(int rank, int contribute, int honour) {
    std::string text = QorvLanguage::getInstance()->getText(kEndText);
    replaceSeptMarker(text, 1, std::to_string(rank));
    replaceSeptMarker(text, 2, std::to_string(contribute));
    replaceSeptMarker(text, 3, std::to_string(honour));
    return text;
}

std::string getSeptPointAwardText(int money, int itemId, int itemCount) {
    std::string text = QorvLanguage::getInstance()->getText(kAwardText);
    replaceSeptMarker(text, 1, std::to_string(money));
    const DataManager::Item item = DataManager::getInstance()->findItemById(uint32_t(itemId));
    const std::string award = item && item->cfg ? item->cfg->name + "*" + std::to_string(itemCount) : "";
    replaceSeptMarker(text, 2, award);
    return text;
}
