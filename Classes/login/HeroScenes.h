#pragma once

class SceneManager;

// Registers the new player's scenes: the opening animation ("openAnimationPage"), hero selection
// ("select_hero_page") and the picked hero's animation ("select_hero_anim").
void registerHeroScenes(SceneManager& scenes);
