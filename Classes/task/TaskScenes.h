#pragma once

class SceneManager;

// The campaign's and the copies' pages under their scene names.
void registerTaskScenes(SceneManager& scenes);
