#include "TurnTableAwardInfo.h"

#include "out_base.pb.h"

TurnTableAwardInfo::TurnTableAwardInfo(const out_base::TurnTableAward& message)
    : award_index(message.award_index()),
      money(message.money()),
      gold(message.gold()),
      knight_id(message.knight().id()),
      knight_size(message.knight().id() != 0 ? message.knight().size() : 0),
      equipment_id(message.equipment().id()),
      equipment_size(message.equipment().size()),
      item_id(message.item().id()),
      item_size(message.item().size()) {}
