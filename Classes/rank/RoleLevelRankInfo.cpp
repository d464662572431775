#include "RoleLevelRankInfo.h"

#include "out_base.pb.h"

RoleLevelRankInfo::RoleLevelRankInfo(const out_base::RoleLevelSortInfo& message)
    : id(int(message.id())),
      name(message.name()),
      level(int(message.level())),
      rank(int(message.rank())),
      min_attack(int(message.min_attack())),
      max_attack(int(message.max_attack())) {
    pk.initWithMessage(message.pk());
}
