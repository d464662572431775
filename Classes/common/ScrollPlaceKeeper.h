#pragma once

#include "base_nodes/CCNode.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

#include <vector>

// Puts the lists of a scene back where the player left them: each place is how far one scroll
// view (the scene's scroll views taken depth first) stood from its top, none for one that scrolls
// sideways. Added to the scene the player comes back to, it moves every list that stands at its
// top (as a list filled anew stands) to its place once its rows reach that far, and keeps doing so
// after each refill until the player first touches the scene.
class ScrollPlaceKeeper : public engine::CCNode, public engine::CCTouchDelegate {
public:
    static const int kTag = 19811;

    // How far each scroll view under the root stands from its top; empty when no list is scrolled.
    static std::vector<float> measure(engine::CCNode* root);
    // A keeper of the places, autoreleased.
    static ScrollPlaceKeeper* create(const std::vector<float>& places);
    // The scene's keeper replaced by one of its places now; the scene keeps none when nothing in it
    // is scrolled.
    static void keepOn(engine::CCNode* scene);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    explicit ScrollPlaceKeeper(const std::vector<float>& places) : m_places(places) {}

    std::vector<float> m_places;
    bool m_bWatching = false;
};
