#include "SeptBattlePointPreviewInfo.h"

#include "out_base.pb.h"

SeptBattlePointPreviewInfo::SeptBattlePointPreviewInfo(const out_base::SeptPointPreview& message)
    : sept_id(message.sept_id()),
      name(message.name()),
      master(message.master()),
      min_attack(message.min_attack()),
      max_attack(message.max_attack()) {
    pk.initWithMessage(message.pk());
}
