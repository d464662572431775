#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "cocoa/CCGeometry.h"

namespace engine {
class CCHtmlTTF;
}

// The main menu's notice bar: the game's standing notices scroll across it one after the other,
// endlessly. Alive while the client runs, it also opens the new-function dialog when the player
// reaches a level that opens a function.
class NoticePage : public BasePage {
public:
    static const int kLabelTag = 100;

    static NoticePage* getInstance();
    // The bar goes with the director that draws it, as the client stops.
    static void destroyInstance();
    ~NoticePage() override;

    // Puts the bar on the parent when it has none and scrolls it.
    void attach(engine::CCNode* parent);
    void detach();
    void updateScroll(float dt);

    engine::CCHtmlTTF* getLabel() const { return m_pLabel; }

private:
    // Hears kLevelUpGone.
    void onLevelUpGone();
    friend class ListPageSupport;
    NoticePage();
    static NoticePage* create() { return BasePage::create<NoticePage>(); }

    // The bar's label starts with the next notice and scrolls.
    bool onLoaded() override;

    engine::CCHtmlTTF* m_pLabel = nullptr;
    engine::CCPoint m_startPosition;

    // What it hears, for its life.
    static NotificationHandlers<NoticePage> notifications();
    NotificationSubscription<NoticePage> m_notifications{*this, notifications()};
};
