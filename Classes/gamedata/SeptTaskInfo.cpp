#include "SeptTaskInfo.h"

#include "out_base.pb.h"

void SeptTaskInfo::initWithMessage(const out_base::SeptTask& message) {
    id = int(message.id());
    status = int(message.status());
    progress = int(message.progress());
}
