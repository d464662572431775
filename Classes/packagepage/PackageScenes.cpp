#include "PackageScenes.h"

#include "PackagePage.h"
#include "SceneManager.h"

void registerPackageScenes(SceneManager& scenes) { scenes.registerScene("packagepage", PackagePage::scene); }
