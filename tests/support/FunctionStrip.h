#pragma once

#include "GUI/CCScrollView/CCScrollView.h"
#include "HomePage.h"
#include "SceneManager.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/UIDriver.h"

namespace testsupport {

// The icon of the home page's function strip with the tag, or null.
inline engine::CCMenuItem* functionIcon(UIDriver& driver, int tag) {
    engine::CCScene* scene = driver.runningScene();
    HomePage* page = scene ? dynamic_cast<HomePage*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(page ? page->getFunctionButtons() : nullptr, object) {
        engine::CCNode* menu = static_cast<engine::CCNode*>(object);
        if (auto* item = dynamic_cast<engine::CCMenuItem*>(menu->getChildByTag(tag))) return item;
    }
    return nullptr;
}

// Whether the middle of the icon lies inside the strip's scrolled view: an icon scrolled under the
// strip's edge is drawn clipped and takes no touch.
inline bool inStripView(engine::CCNode* icon) {
    if (!icon) return false;
    const engine::CCSize size = icon->getContentSize();
    const engine::CCPoint middle = icon->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
    for (engine::CCNode* at = icon->getParent(); at; at = at->getParent()) {
        if (auto* view = dynamic_cast<engine::extension::CCScrollView*>(at)) {
            const engine::CCPoint origin = view->convertToWorldSpace(engine::CCPoint(0, 0));
            const engine::CCPoint corner =
                view->convertToWorldSpace(engine::CCPoint(view->getViewSize().width, view->getViewSize().height));
            return middle.x > origin.x && middle.x < corner.x && middle.y > origin.y && middle.y < corner.y;
        }
    }
    return false;
}

// The icon with the tag, brought into sight with the strip's right arrow as a player would; null
// when it does not come into sight.
inline engine::CCMenuItem* revealFunctionIcon(UIDriver& driver, int tag) {
    const engine::CCPoint stripRightArrow(525, 260);
    if (!driver.stepUntil([&] { return functionIcon(driver, tag) != nullptr; }, "the function icon")) return nullptr;
    for (int page = 0; page < 12; ++page) {
        engine::CCMenuItem* icon = functionIcon(driver, tag);
        if (inStripView(icon) && UIDriver::isShown(icon)) return icon;
        driver.tapAt(stripRightArrow);
        driver.step(20);
    }
    return nullptr;
}

// Taps the icon, first bringing it into sight.
inline bool tapFunctionIcon(UIDriver& driver, int tag) {
    engine::CCMenuItem* icon = revealFunctionIcon(driver, tag);
    return icon && driver.tap(icon);
}

}  // namespace testsupport
