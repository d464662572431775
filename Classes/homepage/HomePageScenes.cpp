#include "HomePageScenes.h"

#include "HomePage.h"
#include "SceneManager.h"

void registerHomePageScenes(SceneManager& scenes) { scenes.registerScene("homepage", HomePage::scene); }
