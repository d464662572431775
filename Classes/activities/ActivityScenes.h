#pragma once

class ActivityContentRegistry;
class SceneManager;

// The activity hub under its scene name, with this library's pages and the seven-day gift dialog
// in the hub's registry.
void registerActivityScenes(SceneManager& scenes);
// The hub's pages of this library: the dynamic (101), ranking (201), money-tree (4) and treasure-box (3)
// pages.
void registerActivityPages(ActivityContentRegistry& pages);
