#ifndef TESTS_EXTENSIONS_GUI_GUITESTSUPPORT_H
#define TESTS_EXTENSIONS_GUI_GUITESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "GLES/PresentedFrame.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/DirectorTest.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

// A director on the 640 x 960 launch view (design points = pixels, GL origin bottom left), a running
// root node for the widgets under test, fingers placed in GL coordinates and a stepped scheduler.
class GUITest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DirectorTest::SetUp());
        // Touches convert exactly to points under the flat projection.
        director->setProjection(engine::kCCDirectorProjection2D);
        root = engine::CCNode::create();
        root->retain();
        root->onEnter();
    }
    void TearDown() override {
        if (!director) {
            return;
        }
        root->onExit();
        root->cleanup();
        root->release();
        for (auto& finger : fingers) {
            finger.second->release();
        }
        director->getTouchDispatcher()->removeAllDelegates();
        DirectorTest::TearDown();
    }

    // The finger with this id, moved to (x, y) in GL points.
    engine::CCTouch* finger(int id, float x, float y) {
        engine::CCTouch*& touch = fingers[id];
        if (!touch) {
            touch = new engine::CCTouch();
        }
        touch->setTouchInfo(id, x, 960.0f - y);
        return touch;
    }

    // A newly scheduled timer only starts counting on its first step and fires from the second.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director->getScheduler()->update(1.0f / 60.0f);
        }
    }

    engine::CCNode* root = nullptr;
    std::map<int, engine::CCTouch*> fingers;
};

#endif
