#pragma once

class SceneManager;

// The clan's pages under their scene names, the clan dialogs other features open through the
// dialog router, and the player's clan standing the information bar shows.
void registerSeptScenes(SceneManager& scenes);
