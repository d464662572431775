#include "LootScenes.h"

#include "CompoundBookAnimation.h"
#include "LootScene.h"
#include "SceneManager.h"

void registerLootScenes(SceneManager& scenes) {
    scenes.registerScene("lootpage", LootScene::scene);
    scenes.registerScene("compound_book_animation", CompoundBookAnimation::scene);
}
