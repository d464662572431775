#include "SettingScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "SettingPage.h"

void registerSettingScenes(SceneManager& scenes) {
    scenes.registerScene("settingpage", "SettingPage", SettingPage::scene);
    scenes.registerNavigation({
        {kOpenSettingsPage, SceneManager::kReplace, "settingpage", false},
    });
}
