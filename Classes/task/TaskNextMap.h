#pragma once

#include "BasePage.h"

namespace engine {
class CCScene;
}

// The full-screen picture of the map the player has just reached, shown before its first task; a
// touch anywhere goes on to the task page.
class TaskNextMap : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/task_nextmap.ccbi"; }
    static const int kPictureFrameTag = 1, kPictureTag = 1;

    static TaskNextMap* create() { return BasePage::create<TaskNextMap>(); }
    // An empty scene when there is no current task to show the map of.
    static engine::CCScene* scene();
    ~TaskNextMap() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    friend class ListPageSupport;
    TaskNextMap();

    bool onLoaded() override;
};
