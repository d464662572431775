#pragma once

#include "BasePage.h"

namespace engine {
class CCArray;
class CCNode;
class CCScene;
class CCSize;
}  // namespace engine

// The chapters of one map (the scene's first object, a CCInteger map id) with their progress and
// stars; the enter button of an unfinished chapter plays on from its current task, the back button
// goes to the list of task maps.
class TaskChapterScene : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/task_chapter.ccbi"; }
    static const char* cellFile() { return "ui_ccb/task_chapter_cell.ccbi"; }
    // Root children by tag.
    static const int kBackMenuTag = 1, kBackButtonTag = 1, kListTag = 2, kCellSizeTag = 3, kTitleTag = 4;
    // Cell children by tag.
    static const int kNameTag = 1, kDescTag = 2, kProgressTitleTag = 3, kProgressTag = 4, kEnterTag = 5, kMarkTag = 7,
                     kStarsTag = 8;
    static const int kStarCount = 5, kFullSteps = 10;

    static TaskChapterScene* create() { return BasePage::create<TaskChapterScene>(); }
    static engine::CCScene* scene();
    ~TaskChapterScene() override;

    engine::CCArray* getCells() const { return m_pCells; }
    void onEnterChapter(engine::CCObject* sender);
    void onBack(engine::CCObject* sender);

private:
    friend class ListPageSupport;
    TaskChapterScene();

    bool onLoaded() override;

    void buildCells(const engine::CCSize& cellSize);
    engine::CCNode* buildCell(int chapterId, const engine::CCSize& cellSize);
    void buildList(engine::CCNode* frame, const engine::CCSize& cellSize);

    engine::CCArray* m_pCells = nullptr;
};
