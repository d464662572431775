#include "SettingScenes.h"

#include "SceneManager.h"
#include "SettingPage.h"

void registerSettingScenes(SceneManager& scenes) { scenes.registerScene("settingpage", SettingPage::scene); }
