#pragma once

class SceneManager;

// The friend pages under their scene names, and the dialogs about another player that other
// features open (a ranked player's line-up, a message left for a player).
void registerFriendScenes(SceneManager& scenes);
