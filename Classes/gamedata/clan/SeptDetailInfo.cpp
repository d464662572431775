#include "SeptDetailInfo.h"

#include "out_base.pb.h"

void SeptDetailInfo::initWithMessage(const out_base::Sept& message) {
    id = int(message.id());
    name = message.name();
    position = int(message.position());
    level = int(message.level());
    contribute = int(message.contribute());
    size = int(message.size());
    master = message.master();
    vice = message.vice();
    third_left = message.third_left();
    third_right = message.third_right();
    fourth_1 = message.fourth_1();
    fourth_2 = message.fourth_2();
    fourth_3 = message.fourth_3();
    fourth_4 = message.fourth_4();
    my_contribute = int(message.my_contribute());
    my_exploit = int(message.my_exploit());
    battletime = int(message.battletime());
    state = int(message.state());
    refresh_task = message.refresh_task();
    loaded = true;
    honour = int(message.honour());
    rank = int(message.rank());
    my_honour = int(message.my_honour());
}
