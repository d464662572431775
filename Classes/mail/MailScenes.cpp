#include "MailScenes.h"

#include "MailPage.h"
#include "SceneManager.h"

void registerMailScenes(SceneManager& scenes) { scenes.registerScene("mailpage", MailPage::scene); }
