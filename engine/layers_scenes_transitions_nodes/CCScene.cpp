#include "layers_scenes_transitions_nodes/CCScene.h"

#include "CCDirector.h"

namespace engine {

CCScene::CCScene() {
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

CCScene::~CCScene() = default;

CCScene* CCScene::create() {
    CCScene* scene = new CCScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool CCScene::init() {
    CCDirector* director = CCDirector::sharedDirector();
    if (!director) {
        return false;
    }
    setContentSize(director->getWinSize());
    return true;
}

}  // namespace engine
