#include "StartScene.h"

#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCLayerGradient.h"

using namespace engine;

StartScene* StartScene::scene() {
    StartScene* scene = new StartScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool StartScene::init() {
    if (!CCScene::init()) {
        return false;
    }
    const CCSize size = getContentSize();
    addChild(CCLayerGradient::create(ccColor4B{40, 70, 150, 255}, ccColor4B{10, 10, 30, 255}));

    CCLayerColor* band = CCLayerColor::create(ccColor4B{200, 40, 40, 255}, size.width, size.height / 8);
    band->setPosition(0, size.height * 7 / 16);
    addChild(band, 1);
    return true;
}
