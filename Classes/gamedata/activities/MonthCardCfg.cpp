#include "MonthCardCfg.h"

#include "out_base.pb.h"

MonthCardCfg::MonthCardCfg(const out_base::MonthCardConfig& message)
    : id(message.id()),
      title(message.title()),
      desc(message.desc()),
      start_time(message.start_time()),
      end_time(message.end_time()),
      comment(message.comment()),
      comment_1(message.comment_1()),
      need_recharge(message.need_recharge()),
      cost_gold(message.cost_gold()),
      award_count(message.award_count()),
      award_type_1(message.award_type_1()),
      award_value_1(message.award_value_1()),
      award_type_2(message.award_type_2()),
      award_value_2(message.award_value_2()),
      award_type_3(message.award_type_3()),
      award_value_3(message.award_value_3()),
      status(message.status()) {}
