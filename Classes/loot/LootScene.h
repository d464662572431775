#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

class LootPlayerDetailLayer;
class LootbookDetailLayer;
namespace engine {
class CCInteger;
class CCScene;
}  // namespace engine

// The loot mode's shell: it shows the book list or, once a piece was chosen (1167), the players
// who hold it, and brings the book list back on 1295 or its return selector. Exactly one of the two
// layers is its child at a time, always at z-order -1; both live as long as the scene.
class LootScene : public LayoutOwner<LootScene, engine::CCLayer> {
public:
    static engine::CCScene* scene();
    static LootScene* create();
    ~LootScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onReturnClick(engine::CCObject* sender);
    void onBackHomeClick(engine::CCObject* sender);

    LootbookDetailLayer* getBookList() const { return m_pBookList; }
    LootPlayerDetailLayer* getPlayerList() const { return m_pPlayerList; }

private:
    // Hears kPieceChosen.
    void onPieceChosen(engine::CCInteger* first);
    // Hears kBackToLootBooks.
    void onBackToLootBooks();
    LootScene();
    void showBooks();
    void showPlayers(engine::CCObject* piece);

    LootbookDetailLayer* m_pBookList = nullptr;
    LootPlayerDetailLayer* m_pPlayerList = nullptr;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<LootScene> notifications();
    NotificationSubscription<LootScene> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
