#pragma once

class SceneManager;

// The pages of one copy chapter, normal and elite, under their scene names.
void registerCopyScenes(SceneManager& scenes);
