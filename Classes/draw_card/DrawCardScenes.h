#pragma once

class SceneManager;

// The card draw's pages under their scene names.
void registerDrawCardScenes(SceneManager& scenes);
