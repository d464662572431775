#pragma once

#include <string>

// The texts, numbers, icons and sounds the beauty screens show for configuration values and
// server results. A placeholder "#1#" or "#2#" is filled at its first occurrence only.

// Text 45000 with the level.
std::string getBeautyUnlockLevelText(int unlockLevel);
// What opens a locked beauty: by the first condition, then the second when its type is 1.
std::string getBeautyOpenConditionText(int conditionType, const std::string& conditionValue, int conditionType2,
                                       const std::string& conditionValue2);
// One condition on the text of the id: a task (type 2), two beauties (type 5) or the value itself.
std::string getBeautyConditionText(int textId, int conditionType, const std::string& conditionValue);
// The sprite frame of a buff type.
const char* getBeautyBuffIcon(int buffType);
// The level at which a star's growth starts.
int getBeautyStarBaseLevel(int star);
// initial + growth x (level - the star's base level).
int getBeautyLevelValue(int initial, int level, int growth, int star);
// The level value as a percentage of tenths: 15 reads "1.50%".
std::string getBeautyBuffValueText(int buffInit, int level, int buffGrowth, int star);
// The level-up tip of the buff type with its value.
std::string getBeautyBuffTipText(int buffType, const std::string& valueText);
std::string getBeautyLoveTipText(int attack, int defence);
std::string getBeautyPlayMoneyText(int money);
// The name of the player's held item of that instance id and the count.
std::string getBeautyPlayItemText(unsigned itemId, int count);
// The name of the item configuration and the count.
std::string getBeautyItemRewardText(int itemCfgId, int count);
// The sound types of the sound table: 30, 31 or 32; and 34.
int getRandomBeautyPlaySound();
int getBeautyLoveSound();
// The app is the alternative edition: its beauties play and love without sounds and shakes.
bool isBeautyAlternativeEdition();
