#include "SeptRankInfo.h"

#include "out_base.pb.h"

SeptRankInfo::SeptRankInfo(const out_base::SeptInfo& message)
    : id(int(message.id())),
      name(message.name()),
      level(int(message.level())),
      rank(int(message.rank())),
      size(int(message.size())),
      master(message.master()) {
    pk.initWithMessage(message.pk());
}
