#include "SeptSimpleInfo.h"

#include "out_base.pb.h"

namespace {
const int kDefaultHero = 126;
}

void SeptSimpleInfo::initWithMessage(const out_base::SeptInfo& message) {
    id = message.id();
    name = message.name();
    level = message.level();
    size = message.size();
    masterName = message.master();
    previewKnight.initWithMessage(message.pk());
    if (previewKnight.getKnightInfoId() == 0) previewKnight.setKnightInfoId(kDefaultHero);
    applied = false;
}
