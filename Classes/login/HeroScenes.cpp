#include "HeroScenes.h"

#include "OpenAnimationManagerPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SelectHeroPage.h"
#include "SelectedHeroAnimation.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {

// The scene named after the page class with the page as its main layer; null when the page fails.
template <typename Page>
CCScene* pageScene(const char* pageClass) {
    Page* page = Page::create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(pageClass);
    if (scene) scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

}  // namespace

void registerHeroScenes(SceneManager& scenes) {
    scenes.registerScene("openAnimationPage", "OpenAnimationManagerPage",
                         [] { return pageScene<OpenAnimationManagerPage>("OpenAnimationManagerPage"); });
    scenes.registerScene("select_hero_page", "SelectHeroPage",
                         [] { return pageScene<SelectHeroPage>("SelectHeroPage"); });
    scenes.registerScene("select_hero_anim", "SelectedHeroAnamation",
                         [] { return pageScene<SelectedHeroAnamation>("SelectedHeroAnamation"); });
    scenes.registerNavigation({
        {kOpenOpeningAnimation, SceneManager::kReplace, "openAnimationPage", true},
        {kOpenRoleCreation, SceneManager::kReplace, "select_hero_page", true},
        {kShowSelectedHero, SceneManager::kReplace, "select_hero_anim", true},
    });
}
