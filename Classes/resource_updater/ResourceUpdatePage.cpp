#include "ResourceUpdatePage.h"

#include <cstdio>

#include "CCDirector.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCProgress.h"

using namespace engine;

namespace {

const int kProgressOverlayTag = 3;

}  // namespace

ResourceUpdatePage::ResourceUpdatePage()
    : BasePage("ResourceUpdatePage", layoutFile(),
               {PageMember::optional("m_pProgress", &m_pProgress), PageMember::optional("m_pDesc", &m_pDesc)}) {}

bool ResourceUpdatePage::onLoaded() {
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (m_pProgress) m_pProgress->setChildZOrderByTag(kProgressOverlayTag, 1);
    setPercent(0);
    setDescription("");
    return true;
}

bool ResourceUpdatePage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void ResourceUpdatePage::setPercent(int percent) {
    if (!m_pProgress) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    m_pProgress->setAnimated(true);
    m_pProgress->setProgress(percent, 100, text, true);
}

void ResourceUpdatePage::setDescription(const char* text) {
    if (text && m_pDesc) m_pDesc->setString(text);
}

void ResourceUpdatePage::show() {
    if (getParent()) return;
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return;
    setScale(CCCustomUtils::getScreenFitScale());
    scene->addChild(this, kZOrder);
}
