#include "SeptTexts.h"

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "ItemInfo.h"
#include "QorvLanguage.h"
#include "SeptEventConfig.h"
#include "SeptMarkers.h"
#include "SeptWarPointConfig.h"

#include <ctime>

namespace {

const unsigned kYearText = 10004;
const unsigned kMonthText = 10005;
const unsigned kDayText = 10006;
const unsigned kHourText = 10007;
const unsigned kMinuteText = 10008;
const unsigned kGoldBlockText = 40032;
const unsigned kGoldText = 40035;
const unsigned kAppointConfirmText = 40021;
const unsigned kLineupIndexText = 920431;
const unsigned kPointBuffText = 920434;
const unsigned kPointStateText = 920435;
const unsigned kPointBaseText = 920567;
const unsigned kPointEndText = 920574;
const unsigned kPointAwardText = 920579;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// "name*count" of an item the player holds; "" otherwise.
std::string heldItem(uint32_t itemId, uint32_t count) {
    const DataManager::Item item = DataManager::getInstance()->findItemById(itemId);
    return item && item->cfg ? item->cfg->name + "*" + std::to_string(count) : "";
}

// The text with its markers "#1#", "#2#" ... given way to the values in order.
std::string filled(unsigned id, const std::vector<std::string>& values) {
    std::string out = text(id);
    for (size_t n = 0; n < values.size(); ++n) replaceSeptMarker(out, int(n + 1), values[n]);
    return out;
}

struct PositionImages {
    const char* flag;
    const char* title;
};

PositionImages positionImages(int position) {
    if (position == 0) return {"sept_solider_flag.png", "sept_solider_title.png"};
    if (position == 1) return {"sept_army_chief_flag.png", "sept_army_chief_title.png"};
    if (position == 2) return {"sept_army_adviser_flag.png", "sept_army_adviser_title.png"};
    if (position == 3 || position == 4) return {"sept_general_flag.png", "sept_general_title.png"};
    return {"sept_captain_flag.png", "sept_captain_title.png"};
}

}  // namespace

std::string getSeptPositionFlagImage(int position) { return positionImages(position).flag; }

std::string getSeptPositionTitleImage(int position) { return positionImages(position).title; }

std::string getSeptBattleCityTitleImage(int city) {
    switch (city) {
        case 1:
            return "sept_battle_changan_title.png";
        case 2:
            return "sept_battle_luoyang_title.png";
        case 3:
            return "sept_battle_xiapi_title.png";
        case 4:
            return "sept_battle_jiangxia_title.png";
        default:
            return "sept_battle_caisan_title.png";
    }
}

std::string formatSeptEventTime(long time) {
    const time_t seconds = time_t(time);
    struct tm local = {};
    localtime_r(&seconds, &local);
    return std::to_string(local.tm_year + 1900) + text(kYearText) + std::to_string(local.tm_mon + 1) +
           text(kMonthText) + std::to_string(local.tm_mday) + text(kDayText) + std::to_string(local.tm_hour) +
           text(kHourText) + std::to_string(local.tm_min) + text(kMinuteText);
}

std::string getSeptEventTitle(int type) {
    const SeptEventCfg* row = SeptEventConfig::getInstance()->getSeptEventCfg(type);
    return row ? row->title : "";
}

std::string getSeptEventWords(int type, const std::vector<std::string>& strings) {
    const SeptEventCfg* row = SeptEventConfig::getInstance()->getSeptEventCfg(type);
    if (!row) return "";
    std::string out = row->words;
    for (size_t n = 0; n < strings.size(); ++n) replaceSeptMarker(out, int(n + 1), strings[n]);
    return out;
}

std::string getSeptDonateText(int number, bool goldBlock) {
    const std::string value = std::to_string(number);
    return filled(goldBlock ? kGoldBlockText : kGoldText, {value, value});
}

std::string getSeptAppointConfirmText(const std::string& memberName, const std::string& positionName) {
    return filled(kAppointConfirmText, {memberName, positionName});
}

std::string getSeptLineupIndexText(int number) { return filled(kLineupIndexText, {std::to_string(number)}); }

std::string getSeptPointBuffText(int first, int second) {
    return filled(kPointBuffText, {std::to_string(first), std::to_string(second)});
}

std::string getSeptPointStateText(int first, int second) {
    return filled(kPointStateText, {std::to_string(first), std::to_string(second)});
}

std::string getSeptPointBaseText(int pointId) {
    const SeptWarPointCfg* row = SeptWarPointConfig::getInstance()->getSeptWarPointCfg(pointId);
    if (!row) return "";
    return filled(kPointBaseText, {row->base_name, std::to_string(row->accumulative_integral)});
}

std::string getSeptPointBattleEndText(int rank, int contribute, int honour) {
    return filled(kPointEndText, {std::to_string(rank), std::to_string(contribute), std::to_string(honour)});
}

std::string getSeptPointAwardText(int money, int itemId, int itemCount) {
    std::string out = text(kPointAwardText);
    replaceSeptMarker(out, 1, std::to_string(money));
    replaceSeptMarker(out, 2, heldItem(uint32_t(itemId), uint32_t(itemCount)));
    return out;
}
