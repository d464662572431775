#pragma once

#include "CCBReader/CCSpriteLoader.h"
#include "NotificationSubscription.h"
#include "tools/CCDraggableSprite.h"

namespace engine {
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The home page's chat button: a tap opens the world chat; unseen lines play the layout's
// "newcome" animation; a private chat dialog opening hides its mark (the child tagged 10).
class ChatBubble : public CCDraggableSprite, public CCDraggableSpriteActionDelegate {
public:
    static const int kMarkTag = 10;

    static ChatBubble* create();
    // The layout's class "ChatBubble".
    static void registerLoader();
    ~ChatBubble() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Takes the animation manager the layout reader left as the bubble's user object.
    void bindAnimationManager();
    void draggableSpriteClicked(CCDraggableSprite* sprite) override;
    // A tap: the guide's step, the world chat opened, the bubble's marks hidden.
    void onClicked();

    engine::extension::CCBAnimationManager* getAnimationManager() const { return m_pAnimationManager; }

private:
    // Hears kChatArrived.
    void onChatArrived();
    // Hears kPrivateChatOpened.
    void onPrivateChatOpened();
    ChatBubble() = default;
    void playNewcome();
    void hideAllChildren();
    void hideMark();

    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<ChatBubble> notifications();
    NotificationSubscription<ChatBubble> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};

class ChatBubbleLoader : public engine::extension::CCSpriteLoader {
public:
    CCB_LOADER_FACTORY(ChatBubbleLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return ChatBubble::create();
    }
};
