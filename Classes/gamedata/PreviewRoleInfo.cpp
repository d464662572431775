#include "PreviewRoleInfo.h"

#include "out_base.pb.h"

void PreviewRoleInfo::initWithMessage(const out_base::PreviewRole& message) {
    id = static_cast<int>(message.id());
    name = message.name();
    level = static_cast<int>(message.level());
    min_attack = static_cast<int>(message.min_attack());
    max_attack = static_cast<int>(message.max_attack());
    win_money = static_cast<int>(message.win_money());
    win_money_bonus = static_cast<int>(message.win_money_bonus());
    win_exp = static_cast<int>(message.win_exp());
    win_exp_bonus = static_cast<int>(message.win_exp_bonus());
    lose_money = static_cast<int>(message.lose_money());
    lose_exp = static_cast<int>(message.lose_exp());
}
