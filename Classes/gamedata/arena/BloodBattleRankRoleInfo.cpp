#include "BloodBattleRankRoleInfo.h"

#include "out_base.pb.h"

BloodBattleRankRoleInfo::BloodBattleRankRoleInfo(const out_base::DeadBattleSortInfo& message)
    : id(int(message.id())),
      name(message.name()),
      star(int(message.star())),
      battle_level(int(message.battle_level())),
      level(int(message.level())),
      rank(int(message.rank())) {
    if (message.has_pk()) pk.initWithMessage(message.pk());
}
