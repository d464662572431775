#pragma once

#include <cstdint>

namespace out_base {
class Task;
}

// One task of the player: its difficulty (1 and up) and its progress (0-100) within it.
class TaskInfo {
public:
    explicit TaskInfo(uint32_t id = 0, uint32_t difficulty = 0, uint32_t progress = 0)
        : m_id(id), m_difficulty(difficulty), m_progress(progress) {}

    uint32_t getId() const { return m_id; }
    uint32_t getDifficulty() const { return m_difficulty; }
    uint32_t getProgress() const { return m_progress; }
    void setDifficulty(uint32_t difficulty) { m_difficulty = difficulty; }
    void setProgress(uint32_t progress) { m_progress = progress; }

    // Played through: progress 100 or more at difficulty 5 or more.
    bool isDone() const;

private:
    uint32_t m_id;
    uint32_t m_difficulty;
    uint32_t m_progress;
};
