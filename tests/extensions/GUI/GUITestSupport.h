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
#include "testsupport/SceneTestSupport.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

// A director on the 640 x 960 launch view (design points = pixels, GL origin bottom left), a running
// root node for the widgets under test, fingers placed in GL coordinates and a stepped scheduler.
class GUITest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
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
        director->end();
        director->mainLoop();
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

    // Draws one frame of a scene holding node and returns what was presented.
    const PresentedFrame& drawOneFrame(engine::CCNode* node) {
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChild(node);
        director->runWithScene(scene);
        director->mainLoop();
        return engine::EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    }

    static std::uint32_t rgb(std::uint32_t pixel) { return pixel >> 8; }

    testsupport::TestApplication app;
    engine::CCDirector* director = nullptr;
    engine::CCNode* root = nullptr;
    std::map<int, engine::CCTouch*> fingers;
};

#endif
