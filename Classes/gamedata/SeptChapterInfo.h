#pragma once

struct SeptChapterCfg;

// The state of one chapter of clan tasks, as its last changed task left it.
class SeptChapterInfo {
public:
    explicit SeptChapterInfo(SeptChapterCfg* row);
    virtual ~SeptChapterInfo() = default;

    int getChapterId() const { return chapter_id; }
    SeptChapterCfg* getChapterCfg() const { return cfg; }

    int chapter_id = 0;
    // 0 or 1.
    int completed = 0;
    // 0, 50 or 100.
    int percent = 0;
    SeptChapterCfg* cfg = nullptr;
};
