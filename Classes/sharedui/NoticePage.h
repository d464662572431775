#pragma once

#include "ObserverProtocol.h"
#include "cocoa/CCGeometry.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {
class CCHtmlTTF;
}

// The main menu's notice bar: the game's standing notices scroll across it one after the other,
// endlessly. Alive while the client runs, it also opens the new-function dialog when the player
// reaches a level that opens a function.
class NoticePage : public engine::CCLayer, public ObserverProtocol {
public:
    static const int kLabelTag = 100;

    static NoticePage* getInstance();
    // The bar goes with the director that draws it, as the client stops.
    static void destroyInstance();
    ~NoticePage() override;

    bool init() override;
    void onNotification(NotificationMsg* message) override;
    // Puts the bar on the parent when it has none and scrolls it.
    void attach(engine::CCNode* parent);
    void detach();
    void updateScroll(float dt);

    engine::CCHtmlTTF* getLabel() const { return m_pLabel; }

private:
    NoticePage();
    static NoticePage* create();

    engine::CCHtmlTTF* m_pLabel = nullptr;
    engine::CCPoint m_startPosition;
};
