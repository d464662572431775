#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

class CCProgress;

namespace engine {
class CCLabelTTF;
}

// The page shown while resources download and unpack: a progress bar and one line of text. It
// swallows every touch while it is open.
class ResourceUpdatePage : public engine::CCLayer, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "resource_update_page.ccbi"; }
    static constexpr int kTouchPriority = -133;
    static constexpr int kZOrder = 100;

    // Null when the layout cannot be read.
    static ResourceUpdatePage* create();
    ~ResourceUpdatePage() override;

    bool init() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    void setPercent(int percent);
    // Null is ignored.
    void setDescription(const char* text);
    // Adds the page to the running scene at the screen-fit scale, once.
    void show();

    CCProgress* getProgress() const { return m_pProgress; }
    engine::CCLabelTTF* getDescription() const { return m_pDesc; }

private:
    ResourceUpdatePage() = default;

    CCProgress* m_pProgress = nullptr;
    engine::CCLabelTTF* m_pDesc = nullptr;
};
