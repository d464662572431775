#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/PlainPages.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "DataManager.h"
#include "GuideConfigTable.h"
#include "GuideManager.h"
#include "TransparentMaskLayer.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCSet.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/TempTable.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

// Records the ids of the numbered notifications posted while it lives.
class PostedIds : public ObserverProtocol {
public:
    PostedIds() { NotificationManager::getInstance()->addObserver(this); }
    ~PostedIds() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override { ids.push_back(message->id); }
    bool has(int id) const {
        for (int posted : ids)
            if (posted == id) return true;
        return false;
    }
    std::vector<int> ids;
};

// The guide's rows used by the tests: a main guide of steps 1-9 and 60-62, weak groups 3 and 16.
// The demo bundle's own rows sit at steps these rows replace or the tests never reach.
inline std::vector<TableRow> guideRows() {
    auto row = [](int id, int step, int type, const char* scene, TableRow extra = {}) {
        TableRow made = {{"id", std::to_string(id)},
                         {"step", std::to_string(step)},
                         {"guide_type", std::to_string(type)},
                         {"scene", scene},
                         {"maskx", "100"},
                         {"masky", "200"},
                         {"maskw", "120"},
                         {"maskh", "80"},
                         {"directx", "160"},
                         {"directy", "320"},
                         {"arrow_text", "step " + std::to_string(step)},
                         {"comment", "say " + std::to_string(step)}};
        made.insert(made.end(), extra.begin(), extra.end());
        return made;
    };
    return {row(8, 1, 3, "homepage"),
            row(9, 2, 3, "homepage", {{"directtype", "1"}}),
            row(10, 3, 3, "taskscene", {{"is_change", "1"}}),
            row(18, 4, 3, "homepage"),
            row(19, 5, 3, "homepage", {{"is_skip", "1"}, {"skip_step", "7"}}),
            row(20, 6, 3, "activitypage"),
            row(21, 7, 2, "homepage", {{"is_submit", "1"}, {"group", "5"}}),
            row(22, 8, 3, "homepage", {{"open_level", "30"}}),
            row(23, 9, 3, "homepage", {{"is_weak_guide", "1"}}),
            row(60, 60, 3, "homepage"),
            row(61, 61, 3, "homepage"),
            row(12, 40, 3, "homepage", {{"group", "3"}, {"is_submit", "1"}}),
            row(13, 41, 3, "homepage", {{"group", "3"}, {"is_submit", "1"}}),
            row(14, 42, 3, "homepage", {{"group", "3"}}),
            row(30, 50, 3, "homepage", {{"group", "16"}, {"is_submit", "1"}}),
            row(31, 51, 3, "homepage", {{"group", "16"}}),
            row(72, 72, 2, "homepage", {{"is_submit", "1"}, {"group", "12"}})};
}

// A director on the launch view with the demo bundle, the test rows in the guide table, a role
// of level 20 and the scene manager on the named page.
class GuideFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CCPoolManager::sharedPoolManager()->push();
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        loadTempTable(guideRows(), [](const std::string& path) { return GuideConfigTable::getInstance()->load(path); });
        DataManager::getInstance()->getRoleInfo().level = 20;
        GuideManager::getInstance()->listenForSceneEntries();
        testsupport::registerPlainPages();
        SceneManager::getInstance()->runFirstScene();
        director->mainLoop();
    }
    void TearDown() override {
        testsupport::finishImageLoads(director);
        GuideManager::getInstance()->removeGuideLayer();
        TransparentMaskLayer::getInstance()->hide();
        DataManager::destroyInstance();
        audio::SimpleAudioEngine::end();  // the pages' music goes before the audio session
        if (director) {
            director->end();
            director->mainLoop();
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // Switches to the page as the navigation does and lets its entry finish.
    void goTo(int navigation) {
        NotificationManager::getInstance()->postNotification(navigation);
        director->mainLoop();
        director->mainLoop();
    }
    void post(int id, engine::CCObject* first = nullptr) {
        NotificationManager::getInstance()->postNotification(id, nullptr, first);
    }
    void step(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 30) director->getScheduler()->update(1.0f / 30);
    }
    engine::CCScene* scene() const { return director->getRunningScene(); }

    // A finger down and up at a point of the design resolution (origin bottom left); whether the
    // first touch handler to take it swallowed it shows in what the test then reads.
    void tapAt(float x, float y) {
        engine::CCTouch* touch = new engine::CCTouch();
        touch->setTouchInfo(1, x, 960 - y);
        engine::CCSet touches;
        touches.addObject(touch);
        director->getTouchDispatcher()->touches(&touches, nullptr, engine::CCTOUCHBEGAN);
        director->getTouchDispatcher()->touches(&touches, nullptr, engine::CCTOUCHENDED);
        touch->release();
    }

    testsupport::TestApplication app;
    engine::CCDirector* director = nullptr;
};
