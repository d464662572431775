#pragma once

#include <string>

#include "layers_scenes_transitions_nodes/CCScene.h"

// The scene of every page: entering it lets go of sprite sheets and cached data nothing uses any
// more, and the end of its entry transition is announced as "MSG_SceneEnterTransitionDidFinish".
class CCSceneBase : public engine::CCScene {
public:
    // The name is copied; null gives a scene without a name.
    static CCSceneBase* create(const char* name);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // Null for a scene without a name.
    const char* getSceneName() const { return m_bHasName ? m_name.c_str() : nullptr; }

private:
    // A page that opens a dialog on its scene as it enters adds the dialog after the scene has
    // passed over its children: the dialog enters here, with the scene, and takes its touches.
    void enterLateDialogs();

    std::string m_name;
    bool m_bHasName = false;
};
