#include "PlaceholderPage.h"

#include <string>

#include "CCDirector.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {
const ccColor4B kBackdrop = {40, 40, 56, 255};
}

std::string PlaceholderPage::caption(const char* sceneName, const char* pageClass) {
    return std::string("placeholder: ") + sceneName + " (" + pageClass + ")";
}

PlaceholderPage* PlaceholderPage::create(const char* sceneName, const char* pageClass) {
    PlaceholderPage* page = new PlaceholderPage();
    if (!page->initWithColor(kBackdrop)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    const CCSize size = page->getContentSize();
    CCLabelTTF* label = CCLabelTTF::create(caption(sceneName, pageClass).c_str(), "Helvetica", 28);
    if (label) {
        label->setPosition(CCPoint(size.width / 2, size.height / 2));
        page->addChild(label);
    }
    return page;
}

CCScene* PlaceholderPage::scene(const char* sceneName, const char* pageClass) {
    CCSceneBase* scene = CCSceneBase::create(pageClass);
    if (!scene) return nullptr;
    if (PlaceholderPage* page = create(sceneName, pageClass)) scene->addChild(page, 10, 1);
    return scene;
}
