#pragma once

#include <gtest/gtest.h>

#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"

namespace testsupport {

// A test on the demo bundle with a running scene to show nodes on; the images still loading are
// finished and the director ended after each test.
class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CCPoolManager::sharedPoolManager()->push();
        director = directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        scene = engine::CCScene::create();
        director->runWithScene(scene);
        director->mainLoop();
    }
    void TearDown() override {
        if (director) {
            finishImageLoads(director);
            director->end();
            director->mainLoop();
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    TestApplication app;
    engine::CCDirector* director = nullptr;
    engine::CCScene* scene = nullptr;
};

}  // namespace testsupport
