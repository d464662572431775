#pragma once

namespace out_base {
class SeptTask;
}

// One clan task: 2 open, 3 completed; progress 0 to 100.
class SeptTaskInfo {
public:
    SeptTaskInfo() = default;
    virtual ~SeptTaskInfo() = default;

    void initWithMessage(const out_base::SeptTask& message);

    int getId() const { return id; }
    int getStatus() const { return status; }
    int getProgress() const { return progress; }

    int id = 0;
    int status = 0;
    int progress = 0;
};
