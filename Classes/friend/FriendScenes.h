#pragma once

class SceneManager;

// The friend pages under their scene names.
void registerFriendScenes(SceneManager& scenes);
