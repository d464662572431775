#include "CostRankRoleInfo.h"

#include "out_base.pb.h"

CostRankRoleInfo::CostRankRoleInfo(const out_base::CostSortInfo& message)
    : id(message.id()),
      name(message.name()),
      level(message.level()),
      cost_gold(message.cost_gold()),
      rank(message.rank()) {
    pk.initWithMessage(message.pk());
}
