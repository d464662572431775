#pragma once

#include <string>

#include <string>

#include "SceneManager.h"
#include "SceneRegistry.h"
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

// Gives every scene name of the registry a plain page, for the tests of what navigates between
// scenes without their pages; a page already registered keeps its own, and `except` gets none.
inline void registerPlainPages(const char* except = nullptr) {
    for (unsigned i = 0; i < kSceneRegistrySize; ++i) {
        const SceneRegistryEntry& entry = kSceneRegistry[i];
        if (except && std::string(entry.name) == except) continue;
        SceneManager::getInstance()->registerScene(entry.name, [entry] { return plainPageScene(entry.pageClass); });
    }
}

}  // namespace testsupport
