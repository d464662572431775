#pragma once

#include "SceneManager.h"
#include "UIDriver.h"
#include "layers_scenes_transitions_nodes/CCScene.h"

#include <set>
#include <string>

namespace testsupport {

// The scenes of the registry that only a player's path fills: the road before the home page, and
// the scenes that show what a request or a battle just gave. The layout tests reach them by those
// paths, not by opening them from the home page.
inline const std::set<std::string>& scenesOnlyOnAPlayersPath() {
    static const std::set<std::string> scenes = {
        "loading_scene", "select_hero_page",   "select_hero_anim",        "openAnimationPage",
        "battlescene",   "battlereadyscene",   "battlecompare",           "battlenextmap",
        "awardscene",    "strengthenanimpage", "compound_book_animation", "leveluppage",
    };
    return scenes;
}

// A page that waits for the development server's reply may take a while on a loaded machine: the
// server answers on its own thread while frames are stepped.
const int kFramesForAPage = 3000;

// The passing things a page shows for a few seconds over whatever is open, on the running scene:
// the server's announcement as it scrolls once across, the floating tip of a tap.
inline bool showsPassingOverlay(UIDriver& driver) {
    engine::CCScene* scene = driver.runningScene();
    const int kAnnouncementTag = 79901, kFloatingTipTag = 10000;
    return scene && (scene->getChildByTag(kAnnouncementTag) || scene->getChildByTag(kFloatingTipTag));
}

// Steps until the passing things are gone, so that a picture shows the page as it stands; they
// are checked where they are laid out to pass over nothing (the home page).
inline void awaitPassingOverlays(UIDriver& driver) {
    const int kLongestPassing = 1800;
    driver.stepUntil([&] { return !showsPassingOverlay(driver); }, "the announcement and the tip gone",
                     kLongestPassing);
}

// Replaces the running scene by the named page, unless it is on screen already, and steps until its page is on screen;
// false with the reason in the driver's lastError() when it does not come.
inline bool openPage(UIDriver& driver, const std::string& name) {
    engine::CCScene* before = driver.runningScene();
    if (before && before->getChildByTag(SceneManager::kMainLayerTag) &&
        SceneManager::getInstance()->getCurrentSceneName() == name)
        return driver.step(30);
    SceneManager::getInstance()->switchScene(name.c_str(), SceneManager::kReplace, false);
    const bool shown = driver.stepUntil(
        [&] {
            engine::CCScene* running = driver.runningScene();
            return running && running != before && running->getChildByTag(SceneManager::kMainLayerTag) &&
                   SceneManager::getInstance()->getCurrentSceneName() == name;
        },
        "the page of " + name, kFramesForAPage);
    if (!shown || !driver.step(30)) return false;
    awaitPassingOverlays(driver);
    return true;
}

}  // namespace testsupport
