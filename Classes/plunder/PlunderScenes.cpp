#include "PlunderScenes.h"

#include "Plunder.h"
#include "SceneManager.h"

void registerPlunderScenes(SceneManager& scenes) { scenes.registerScene("plunderpage", Plunder::scene); }
