#pragma once

#include "NotificationSubscription.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {
class CCInteger;
}

class BaseOpenAnimationPage;

// The root of the opening animation's scene: holds the shared letterbox and creates the pages one
// after the other as they ask for the next (notification 1343 with the page number). Page 2 is
// kept from its creation to the end; the others belong to the node tree and remove themselves.
class OpenAnimationManagerPage : public engine::CCLayer {
public:
    static OpenAnimationManagerPage* create();
    ~OpenAnimationManagerPage() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    // Hears kOpeningNextPage.
    void onOpeningNextPage(engine::CCInteger* first);
    friend class ListPageSupport;
    OpenAnimationManagerPage() = default;
    void addPage(BaseOpenAnimationPage* page, float y, int zOrder);

    // Retained: the page that opens the letterbox and starts the dialogue.
    BaseOpenAnimationPage* m_pPage2 = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<OpenAnimationManagerPage> notifications();
    NotificationSubscription<OpenAnimationManagerPage> m_notifications{*this, notifications(),
                                                                       SubscriptionStart::kStopped};
};
