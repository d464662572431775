#include "MailScenes.h"

#include "MailPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerMailScenes(SceneManager& scenes) {
    scenes.registerScene("mailpage", "MailPage", MailPage::scene);
    scenes.registerNavigation({
        {kOpenMailPage, SceneManager::kReplace, "mailpage", false},
    });
}
