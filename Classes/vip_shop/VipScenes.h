#pragma once

class SceneManager;

// The VIP page and the VIP shop under their scene names.
void registerVipScenes(SceneManager& scenes);
