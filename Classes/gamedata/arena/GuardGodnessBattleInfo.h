#pragma once

#include <string>

#include "PreviewKnightInfo.h"

namespace brel {
class S2C_GGBattleInfo;
}

// The current stage of the guard-goddess battle as the server last described it.
class GuardGodnessBattleInfo {
public:
    GuardGodnessBattleInfo() = default;
    virtual ~GuardGodnessBattleInfo() = default;

    // Overwrites every field; absent ones take their defaults.
    void initWithMessage(const brel::S2C_GGBattleInfo& message);

    int getInfoId() const { return info_id; }
    int getAwardMoney() const { return award_money; }
    int getCd() const { return cd; }
    bool getBossFlag() const { return boss_flag; }
    bool getBattleFlag() const { return battle_flag; }
    std::string getName() const { return name; }
    PreviewKnightInfo* getKnightInfo() { return &knight; }
    int getItemId() const { return item_id; }
    int getItemSize() const { return item_size; }
    int getCardId() const { return card_id; }
    int getCardType() const { return card_type; }
    bool getEndFlag() const { return end_flag; }
    void setCd(int seconds) { cd = seconds; }

    // 1 cooling down, 2 a boss to fight, 3 ready to call, 4 done; an ended stage also drops its
    // cool-down (and, without a boss, counts as fought).
    int getState();

private:
    int info_id = 0;
    int award_money = 0;
    int cd = 0;
    bool boss_flag = false;
    bool battle_flag = false;
    std::string name;
    PreviewKnightInfo knight;
    int item_id = 0;
    int item_size = 0;
    int card_id = 0;
    int card_type = 0;
    bool end_flag = false;
};
