#include "TaskAwardData.h"

TaskAwardData* TaskAwardData::create() { return engine::ccFinishCreate(new TaskAwardData(), true); }
