#include "testsupport/DirectorTest.h"

#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"

using namespace engine;

namespace testsupport {

void DirectorTest::SetUp() {
    director = directorWithLaunchView();
    ASSERT_NE(director, nullptr);
}

void DirectorTest::TearDown() {
    if (!director) {
        return;
    }
    director->end();
    director->mainLoop();
}

const PresentedFrame& DirectorTest::drawOneFrame(CCNode* content) {
    CCScene* scene = CCScene::create();
    scene->addChild(content);
    director->runWithScene(scene);
    director->mainLoop();
    return presentedFrame();
}

const PresentedFrame& DirectorTest::presentedFrame() {
    return EAGLView::sharedEGLView()->context()->lastPresentedFrame();
}

}  // namespace testsupport
