#include "PreviewKnightInfo.h"

#include "out_base.pb.h"

void PreviewKnightInfo::initWithMessage(const out_base::PreviewKnight& message) {
    id = static_cast<int>(message.id());
    knight_info_id = static_cast<int>(message.knight_info_id());
}
