#include "TaskInfo.h"

namespace {

const uint32_t kFullProgress = 100;
const uint32_t kLastDifficulty = 5;

}  // namespace

bool TaskInfo::isDone() const { return m_progress >= kFullProgress && m_difficulty >= kLastDifficulty; }
