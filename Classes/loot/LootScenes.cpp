#include "LootScenes.h"

#include "CompoundBookAnimation.h"
#include "LootScene.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerLootScenes(SceneManager& scenes) {
    scenes.registerScene("lootpage", "LootScene", LootScene::scene);
    scenes.registerScene("compound_book_animation", "CompoundBookAnimation", CompoundBookAnimation::scene);
    scenes.registerNavigation({
        {kOpenLootPage, SceneManager::kReplace, "lootpage", false},
        {kSynthesisAward, SceneManager::kPush, "compound_book_animation", true},
    });
}
