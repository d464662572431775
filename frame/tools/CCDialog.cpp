#include "tools/CCDialog.h"

#include <cstring>

#include "CCDirector.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "menu_nodes/CCMenuItem.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCLog.h"
#include "tools/CCBMemberLookup.h"
#include "tools/CCBOwner.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCDialogStack.h"
#include "tools/CCVisibleAction.h"

#include <iterator>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

const int kDialogZOrder = 100;
const GLubyte kMaskOpacity = 178;
// The selector names the layouts bind their dialogs' close and back buttons to.
const char* const kCloseSelectors[] = {"onClose",           "onClickCloseBtn", "onCloseBtnClicked",
                                       "onClickedCloseBtn", "onClickBackBtn",  "onBackClicked",
                                       "onClickBack",       "onQuitChicked",   "onClickQuitBtn"};
// The member names of the close and back buttons a dialog gives its target in code.
const char* const kCloseMembers[] = {"m_pCloseBtn", "m_pBackBtn", "m_pCloseItem", "m_pExitBtn",
                                     "m_pQuitBtn",  "CloseBtn",   "onClose"};

// Whether the node and every node above it are visible.
bool shownWithParents(CCNode* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

CCDialog::CCDialog() : m_pCCBOwner(nullptr), m_bOpenActionEnabled(false), m_pRootNode(nullptr), m_pMask(nullptr) {}

CCDialog::~CCDialog() { CC_SAFE_RELEASE(m_pCCBOwner); }

CCDialog* CCDialog::createWithCCBI(const char* file) {
    CCDialog* dialog = new CCDialog();
    if (!dialog->initWithCCBI(file)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool CCDialog::initWithCCBI(const char* file) {
    if (!CCLayer::init()) {
        return false;
    }
    setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    CC_SAFE_RELEASE(m_pCCBOwner);
    m_pCCBOwner = CCBOwner::create();
    m_pCCBOwner->retain();
    load(file);
    return true;
}

void CCDialog::load(const char* file) {
    clear();
    m_pMask = CCLayerColor::create(ccColor4B{0, 0, 0, kMaskOpacity});
    addChild(m_pMask);

    CCNodeLoaderLibrary* library = m_pCCBOwner->getNodeLoaderLibrary();
    registerLoaders(library);
    m_pRootNode = m_pCCBOwner->readNodeGraphFromFile(file, library, this, m_pCCBOwner, this, nullptr);
    if (!m_pRootNode) {
        CCLogError("CCDialog: cannot load the scene file %s", file ? file : "(null)");
    } else {
        addChild(m_pRootNode);
        if (m_bOpenActionEnabled) {
            if (CCFiniteTimeAction* action = genOpenDialogAction()) {
                m_pRootNode->stopAllActions();
                m_pRootNode->runAction(action);
            }
        }
    }
    onLoaded();
}

void CCDialog::registerLoaders(CCNodeLoaderLibrary*) {}

void CCDialog::onLoaded() {}

void CCDialog::close() { removeFromParentAndCleanup(true); }

void CCDialog::onCloseClicked(CCObject*) { close(); }

bool CCDialog::closeByKey() {
    CCMenuItem* button = closeButtonBySelector();
    if (!button) button = closeButtonByMember();
    if (!button) button = shownMember(cancelMember());
    if (!button && dismissSelector()) {
        const SEL_MenuHandler selector = onResolveCCBCCMenuItemSelector(this, dismissSelector());
        if (selector) button = shownItemCalling(m_pRootNode, this, selector);
    }
    if (button) button->activate();
    return button != nullptr;
}

CCMenuItem* CCDialog::closeButtonBySelector() {
    for (const char* name : kCloseSelectors) {
        const SEL_MenuHandler selector = onResolveCCBCCMenuItemSelector(this, name);
        if (CCMenuItem* button = selector ? shownItemCalling(m_pRootNode, this, selector) : nullptr) return button;
    }
    return nullptr;
}

CCMenuItem* CCDialog::closeButtonByMember() {
    for (const char* name : kCloseMembers)
        if (CCMenuItem* item = shownMember(name)) return item;
    return nullptr;
}

CCMenuItem* CCDialog::shownMember(const char* name) {
    if (!name) return nullptr;
    const CCBMemberLookup* own = dynamic_cast<const CCBMemberLookup*>(this);
    CCObject* member = own ? own->boundMember(name) : nullptr;
    if (!member && m_pCCBOwner) member = m_pCCBOwner->getMemberVariable(name);
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(member);
    return item && item->isEnabled() && item->isRunning() && shownWithParents(item) ? item : nullptr;
}

CCMenuItem* CCDialog::shownItemCalling(CCNode* node, CCObject* target, SEL_MenuHandler selector) {
    if (!node || !node->isVisible()) return nullptr;
    CCMenuItem* item = dynamic_cast<CCMenuItem*>(node);
    if (item && item->isEnabled() && item->callsSelector(target, selector)) return item;
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (CCMenuItem* found = shownItemCalling(static_cast<CCNode*>(children->objectAtIndex(i)), target, selector))
            return found;
    }
    return nullptr;
}

SEL_MenuHandler CCDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::strcmp(name, "onClose") == 0) {
        return menu_selector(CCDialog::onCloseClicked);
    }
    return nullptr;
}

SEL_CCControlHandler CCDialog::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

void CCDialog::clear() {
    removeAllChildrenWithCleanup(true);
    if (m_pCCBOwner) {
        m_pCCBOwner->clear();
    }
    m_pRootNode = nullptr;
    m_pMask = nullptr;
}

CCFiniteTimeAction* CCDialog::genOpenDialogAction() {
    if (!m_pRootNode) {
        return nullptr;
    }
    float sx = m_pRootNode->getScaleX();
    float sy = m_pRootNode->getScaleY();
    CCVisibleAction* hide = CCVisibleAction::create(false);
    return CCSequence::create(hide, CCScaleTo::create(0, 0.6f * sx, 0.6f * sy), hide->reverse(),
                              CCScaleTo::create(0.2f, 1.06f * sx, 1.06f * sy), CCScaleTo::create(0.2f, sx, sy),
                              nullptr);
}

bool CCDialog::show() {
    if (getParent()) {
        return true;
    }
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) {
        CCLogError("CCDialog: no running scene to show the dialog on");
        return false;
    }
    setScale(CCCustomUtils::getScreenFitScale());
    scene->addChild(this, kDialogZOrder);
    return true;
}

CCBOwner* CCDialog::getCCBOwner() { return m_pCCBOwner; }

void CCDialog::setOpenActionEnabled(bool enabled) {
    m_bOpenActionEnabled = enabled;
    if (!m_pRootNode) {
        return;
    }
    m_pRootNode->stopAllActions();
    if (enabled) {
        if (CCFiniteTimeAction* action = genOpenDialogAction()) {
            m_pRootNode->setVisible(false);
            m_pRootNode->runAction(action);
        }
    }
}

void CCDialog::setMaskOpacity(unsigned char opacity) {
    if (m_pMask) {
        m_pMask->setOpacity(opacity);
    }
}

bool CCDialog::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void CCDialog::onEnter() {
    CCLayer::onEnter();
    CCDialogStack::sharedDialogStack()->push(this, 0);
}

void CCDialog::onExit() {
    CCLayer::onExit();
    CCDialogStack::sharedDialogStack()->remove(this);
}

const char* const* CCDialog::closeSelectors() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all(std::begin(kCloseSelectors), std::end(kCloseSelectors));
        all.push_back(nullptr);
        return all;
    }();
    return names.data();
}
