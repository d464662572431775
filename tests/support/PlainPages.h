#pragma once

#include <string>

#include "SceneManager.h"
#include "testsupport/ClientScenes.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "tools/CCSceneBase.h"

namespace testsupport {

// A page's scene with nothing on it, named after its page class: the main layer the scene manager
// decorates.
inline engine::CCScene* plainPageScene(const char* pageClass) {
    engine::CCScene* scene = CCSceneBase::create(pageClass);
    if (scene) scene->addChild(engine::CCLayer::create(), SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

// Gives every scene name of the client a plain page and the scene manager the client's navigation
// rows, for the tests of what navigates between scenes without the features; a page or a row already
// registered keeps its own, and `except` gets no page.
inline void registerPlainPages(const char* except = nullptr) {
    SceneManager* scenes = SceneManager::getInstance();
    for (const ClientScene& entry : kClientScenes) {
        if (except && std::string(entry.name) == except) continue;
        scenes->registerScene(entry.name, entry.pageClass, [entry] { return plainPageScene(entry.pageClass); });
    }
    for (const SceneNavigation& row : kClientNavigation) scenes->registerNavigation({row});
}

}  // namespace testsupport
