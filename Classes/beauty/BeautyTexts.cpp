#include "BeautyTexts.h"

#include <cstdio>
#include <cstdlib>

#include "BeautyConfigTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameServices.h"
#include "IPlatformBridge.h"
#include "ItemInfo.h"
#include "QorvLanguage.h"

namespace {

const unsigned kUnlockLevelText = 45000;
const unsigned kAnyConditionText = 45042;
const unsigned kSecondConditionText = 45006;
const unsigned kOtherConditionText = 45005;
const unsigned kLoveTipText = 45049;
const unsigned kPlayMoneyText = 45043;
const unsigned kItemText = 45044;
const int kTaskCondition = 2;
const int kBeautiesCondition = 5;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// Replaces the first occurrence of the placeholder; a text without one stays as it is.
std::string fill(std::string text, const char* placeholder, const std::string& value) {
    const std::string::size_type at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

std::string beautyName(int nameId) {
    const BeautyCfg* row = BeautyConfigTable::getInstance()->getBeautyCfgByNameAndStar(nameId, 0);
    return row ? row->name : "";
}

std::string itemText(const GameItemCfg* item, int count) {
    std::string result = text(kItemText);
    if (!item) return result;
    return fill(fill(result, "#1#", item->name), "#2#", std::to_string(count));
}

}  // namespace

std::string getBeautyUnlockLevelText(int unlockLevel) {
    return fill(text(kUnlockLevelText), "#1#", std::to_string(unlockLevel));
}

std::string getBeautyOpenConditionText(int conditionType, const std::string& conditionValue, int conditionType2,
                                       const std::string& conditionValue2) {
    std::string result;
    if (conditionType == 1)
        result = text(kAnyConditionText);
    else if (conditionType >= 2 && conditionType <= 5)
        result = getBeautyConditionText(45001 + unsigned(conditionType - 2), conditionType, conditionValue);
    else if (conditionType != 0)
        result = getBeautyConditionText(kOtherConditionText, conditionType, conditionValue);
    if (conditionType2 == 1) result = fill(result + text(kSecondConditionText), "#1#", conditionValue2);
    return result;
}

std::string getBeautyConditionText(int textId, int conditionType, const std::string& conditionValue) {
    const std::string base = text(unsigned(textId));
    if (conditionType == kTaskCondition) {
        const TaskCfg* task =
            ConfigDataManager::getInstance()->getTaskCfg(unsigned(std::atoi(conditionValue.c_str()) - 1));
        return fill(base, "#1#", task ? task->name : "");
    }
    if (conditionType == kBeautiesCondition) {
        const std::string::size_type comma = conditionValue.find(',');
        const int first = std::atoi(conditionValue.c_str());
        const int second = comma == std::string::npos ? 0 : std::atoi(conditionValue.c_str() + comma + 1);
        return fill(fill(base, "#1#", beautyName(first)), "#2#", beautyName(second));
    }
    return fill(base, "#1#", conditionValue);
}

const char* getBeautyBuffIcon(int buffType) {
    switch (buffType) {
        case 1:
            return "icon_40_exp_addition.png";
        case 2:
            return "icon_40_money_addition.png";
        case 3:
            return "icon_40_energy_resume.png";
        default:
            return "icon_40_physics_resume.png";
    }
}

int getBeautyStarBaseLevel(int star) {
    if (star <= 0) return 1;
    return star >= 10 ? 100 : 10 * star;
}

int getBeautyLevelValue(int initial, int level, int growth, int star) {
    return initial + growth * (level - getBeautyStarBaseLevel(star));
}

std::string getBeautyBuffValueText(int buffInit, int level, int buffGrowth, int star) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f%s", getBeautyLevelValue(buffInit, level, buffGrowth, star) / 10.0, "%");
    return buffer;
}

std::string getBeautyBuffTipText(int buffType, const std::string& valueText) {
    static const unsigned kTipTexts[] = {45052, 45051, 45053};
    const unsigned id = buffType >= 1 && buffType <= 3 ? kTipTexts[buffType - 1] : 45054;
    return fill(text(id), "#1#", valueText);
}

std::string getBeautyLoveTipText(int attack, int defence) {
    return fill(fill(text(kLoveTipText), "#1#", std::to_string(attack)), "#2#", std::to_string(defence));
}

std::string getBeautyPlayMoneyText(int money) { return fill(text(kPlayMoneyText), "#1#", std::to_string(money)); }

std::string getBeautyPlayItemText(unsigned itemId, int count) {
    DataManager::Item held = DataManager::getInstance()->findItemById(itemId);
    return itemText(held ? held->cfg : nullptr, count);
}

std::string getBeautyItemRewardText(int itemCfgId, int count) {
    return itemText(ConfigDataManager::getInstance()->getGameItemCfg(itemCfgId), count);
}

int getRandomBeautyPlaySound() { return 30 + std::rand() % 3; }

int getBeautyLoveSound() { return 34; }

bool isBeautyAlternativeEdition() {
    IPlatformBridge* platform = GameServices::platform();
    return platform && platform->isAlternativeEdition();
}
