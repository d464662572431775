#include "SeptEventInfo.h"

#include "out_base.pb.h"

namespace {
const int kDefaultHero = 128;
}

void SeptEventInfo::initWithMessage(const out_base::SeptEvent& message) {
    type = int(message.type());
    time = int(message.time());
    info.assign(message.info().begin(), message.info().end());
    pk.initWithMessage(message.pk());
    if (pk.getKnightInfoId() == 0) pk.setKnightInfoId(kDefaultHero);
}
