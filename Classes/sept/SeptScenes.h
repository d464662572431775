#pragma once

class SceneManager;

// The clan's pages under their scene names, and the clan dialogs other features open through the
// dialog router.
void registerSeptScenes(SceneManager& scenes);
