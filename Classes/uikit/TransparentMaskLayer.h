#pragma once

#include "layers_scenes_transitions_nodes/CCLayer.h"

// An invisible full-screen layer that swallows every touch: the assistant layer lays one over its
// slide-in, and the guide uses a shared one to block input between two steps.
class TransparentMaskLayer : public engine::CCLayer {
public:
    static TransparentMaskLayer* create();
    // The shared mask, made on first use and kept while the client runs.
    static TransparentMaskLayer* getInstance();
    static void destroyInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // Puts the mask on the running scene above everything; never registers it twice.
    void show();
    void hide();
    bool isRegistered() const { return m_bRegistered; }

private:
    bool m_bRegistered = false;
};
