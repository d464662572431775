#include "ResourceUpdatePage.h"

#include <cstdio>

#include "CCDirector.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCLog.h"
#include "tools/CCBOwner.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCProgress.h"

using namespace engine;

namespace {

const int kProgressOverlayTag = 3;

template <typename Node>
bool bind(Node*& member, CCNode* node) {
    Node* typed = dynamic_cast<Node*>(node);
    if (!typed) return false;
    CC_SAFE_RELEASE(member);
    member = typed;
    member->retain();
    return true;
}

}  // namespace

ResourceUpdatePage* ResourceUpdatePage::create() {
    ResourceUpdatePage* page = new ResourceUpdatePage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

ResourceUpdatePage::~ResourceUpdatePage() {
    CC_SAFE_RELEASE(m_pProgress);
    CC_SAFE_RELEASE(m_pDesc);
}

bool ResourceUpdatePage::init() {
    if (!CCLayer::init()) return false;
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);

    CCBOwner* owner = CCBOwner::create();
    CCNode* root = owner->readNodeGraphFromFile(layoutFile(), this, this, nullptr, nullptr);
    if (!root) {
        CCLog("ResourceUpdatePage: the layout %s cannot be read", layoutFile());
        return false;
    }
    addChild(root);
    if (m_pProgress) m_pProgress->setChildZOrderByTag(kProgressOverlayTag, 1);
    setPercent(0);
    setDescription("");
    return true;
}

bool ResourceUpdatePage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

bool ResourceUpdatePage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this) return false;
    const std::string member = name ? name : "";
    if (member == "m_pProgress") return bind(m_pProgress, node);
    if (member == "m_pDesc") return bind(m_pDesc, node);
    return false;
}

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
