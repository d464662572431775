#include "SeptMemberInfo.h"

#include "out_base.pb.h"

void SeptMemberInfo::initWithMessage(const out_base::SeptMember& message) {
    name = message.name();
    position = int(message.position());
    contribute = int(message.contribute());
    exploit = int(message.exploit());
    level = int(message.level());
    min_attack = int(message.min_attack());
    max_attack = int(message.max_attack());
    min_defence = int(message.min_defence());
    max_defence = int(message.max_defence());
    id = int(message.id());
    honour = int(message.honour());
    pk.initWithMessage(message.pk());
}
