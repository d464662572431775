#pragma once

class ActivityContentRegistry;
class SceneManager;

// The activity hub under its scene name.
void registerActivityScenes(SceneManager& scenes);
// The hub's pages of this library: the dynamic (101), ranking (201), money-tree (4) and treasure-box (3)
// pages.
void registerActivityPages(ActivityContentRegistry& pages);
