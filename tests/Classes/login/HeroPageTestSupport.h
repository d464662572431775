#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BlackWords.h"
#include "CCBReader/CCBMemberBindingObserver.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoginTestSupport.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "WaittingPage.h"
#include "cocoa/CCSet.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DemoSceneTest.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace herotest {

// The nodes the documents read bound, by member name (not retained: read them while the page lives).
struct BoundMembers : engine::extension::CCBMemberBindingObserver {
    std::map<std::string, engine::CCNode*> bound;
    void onMemberBound(engine::CCNode* node, const std::string& name) override { bound[name] = node; }
};

// A running scene on the launch view with the demo bundle's knights and forbidden words, the
// notifications and tips recorded, and frames stepped on the scheduler.
class HeroPageTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ConfigDataManager::getInstance()->loadHeroCfgs("zconfig/knight_info.xml");
        loadBlackWords("zconfig/blackwords.txt");
        GameServices::setUi(&ui);
        NotificationManager::getInstance()->addObserver(&recorder);
        // The pages are tested alone: what they post is recorded, not followed by scene switches.
        SceneManager::getInstance()->setNavigating(false);
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&recorder);
        SceneManager::getInstance()->setNavigating(true);
        GameServices::setUi(nullptr);
        DemoSceneTest::TearDown();
        // The wait page a skip or a choice showed holds this director's action manager: it goes
        // with the director, as at the end of a client, or the next test's page would run its
        // animation on the ended director's manager, which it and that animation then keep alive.
        WaittingPage::destroyInstance();
        // The pages' music stops before the platform's audio session goes at exit.
        audio::SimpleAudioEngine::end();
    }
    void step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            director->getScheduler()->update(1.0f / 30);
            NotificationManager::getInstance()->update(0);
        }
    }
    // A finger down and up at a point of the 640 x 960 design screen.
    void touchAt(const engine::CCPoint& point) {
        engine::CCTouch* touch = new engine::CCTouch();
        touch->setTouchInfo(1, point.x, 960 - point.y);
        engine::CCSet touches;
        touches.addObject(touch);
        director->getTouchDispatcher()->touches(&touches, nullptr, engine::CCTOUCHBEGAN);
        director->getTouchDispatcher()->touches(&touches, nullptr, engine::CCTOUCHENDED);
        touch->release();
    }
    int count(int id) const {
        int n = 0;
        for (const logintest::Posted& p : recorder.posted) n += p.id == id;
        return n;
    }

    logintest::RecordingUi ui;
    logintest::Recorder recorder;
};

}  // namespace herotest
