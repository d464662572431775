#include "LayoutCheckDialogs.h"

#include "GUI/CCControlExtension/CCControlButton.h"
#include "LayoutCheck.h"
#include "LayoutCheckPages.h"
#include "LoadingPage.h"
#include "MainMenu.h"
#include "SceneCrawlerView.h"
#include "SettledPage.h"
#include "SceneManager.h"
#include "UIDriver.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIWindowInput.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCDialog.h"
#include "tools/CCDialogStack.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

using namespace engine;
using engine::extension::CCControlButton;

namespace testsupport {

namespace {

// Frames a tap is given to open what it opens, and a dialog to finish its opening action.
const int kFramesAfterTap = 12;
const int kFramesToOpen = 30;
const int kFramesToClose = 12;
// Frames the waiting spinner, which takes every touch, is given to go.
const int kFramesToSettle = 600;
// Dialogs that a dialog opens in turn are closed up to this depth.
const int kMostDialogsToClose = 6;
constexpr float kScreenWidth = 640, kScreenHeight = 960;

std::string kindOf(CCNode* node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(*node).name();
}

bool onScreen(CCNode* node) {
    const CCSize size = node->getContentSize();
    const CCPoint middle = node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    return middle.x > 0 && middle.y > 0 && middle.x < kScreenWidth && middle.y < kScreenHeight;
}

bool isEnabledButton(CCNode* node) {
    if (auto* item = dynamic_cast<CCMenuItem*>(node)) return item->isEnabled();
    if (auto* control = dynamic_cast<CCControlButton*>(node)) return control->isEnabled();
    return false;
}

// The buttons of the page a player can tap, in the order the page holds them.
void collectButtons(CCNode* node, std::vector<CCNode*>& out) {
    if (!node->isVisible() || dynamic_cast<CCDialog*>(node)) return;
    if (isEnabledButton(node) && onScreen(node) && UIDriver::insideItsScrollView(node)) out.push_back(node);
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        collectButtons(static_cast<CCNode*>(children->objectAtIndex(i)), out);
}

std::vector<CCNode*> pageButtons(CCScene* scene) {
    std::vector<CCNode*> buttons;
    if (CCNode* page = scene ? scene->getChildByTag(SceneManager::kMainLayerTag) : nullptr)
        collectButtons(page, buttons);
    return buttons;
}

bool inMainMenu(CCNode* node) {
    for (CCNode* at = node; at; at = at->getParent())
        if (dynamic_cast<MainMenu*>(at)) return true;
    return false;
}

// What names a button of the main menu across pages: the member and the call-back its document
// gave it; empty for one made in code.
std::string mainMenuButtonName(UIDriver& driver, CCNode* button) {
    if (!inMainMenu(button)) return "";
    const std::string member = driver.memberOf(button), selector = driver.selectorOf(button);
    return member.empty() && selector.empty() ? "" : member + "/" + selector;
}

// The loading page a request puts over everything until its reply comes.
bool showsLoadingPage(CCNode* node) {
    if (!node || !node->isVisible()) return false;
    if (dynamic_cast<LoadingPage*>(node)) return true;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (showsLoadingPage(static_cast<CCNode*>(children->objectAtIndex(i)))) return true;
    return false;
}

unsigned openDialogs() { return CCDialogStack::sharedDialogStack()->count(); }

}  // namespace

LayoutCheckDialogs::LayoutCheckDialogs(UIDriver& driver, LayoutCheck& layout, std::string gallery)
    : m_driver(driver), m_layout(layout), m_gallery(std::move(gallery)), m_escape(driver) {}

bool LayoutCheckDialogs::sweep(const std::string& page, const std::function<bool()>& reopen) {
    CCScene* shown = m_driver.runningScene();
    // Whether no tap has touched the page since it was opened.
    bool fresh = true;
    std::string lastTapped;
    for (size_t i = 0;; ++i) {
        // A tap may have started a page of its own behind the spinner: it comes first.
        settle();
        if (m_driver.runningScene() != shown) {
            if (!lastTapped.empty()) m_mainMenuLeaving.insert(lastTapped);
            if (!reopen()) return false;
            settle();
            shown = m_driver.runningScene();
            fresh = true;
        }
        std::vector<CCNode*> buttons = pageButtons(shown);
        if (i >= buttons.size()) return true;
        lastTapped = mainMenuButtonName(m_driver, buttons[i]);
        // A main menu button seen to leave another page leaves this one too, and the page is
        // opened afresh: on a page no tap has touched yet, that would give the page as it is.
        if (fresh && m_mainMenuLeaving.count(lastTapped)) continue;
        fresh = false;
        const unsigned before = openDialogs();
        if (!m_driver.tap(buttons[i]) || !m_driver.step(kFramesAfterTap)) continue;
        answerAlerts();
        checkOpenedDialog(page, before);
        closeDialogsAbove(before);
        answerAlerts();
    }
}

void LayoutCheckDialogs::checkOpenedDialog(const std::string& page, unsigned dialogsBefore) {
    // The dialog on top once the opening has run: a reply that came late may have put its own
    // dialog over the one the tap opened.
    if (openDialogs() <= dialogsBefore || !m_driver.step(kFramesToOpen)) return;
    settle();
    CCDialog* dialog = CCDialogStack::sharedDialogStack()->dialogAtIndex(0);
    const std::string kind = dialog ? kindOf(dialog) : "";
    if (!dialog || m_checked.count(kind)) return;
    m_checked.insert(kind);
    SettledPage::awaitOnce(m_driver);
    awaitPassingOverlays(m_driver);
    m_driver.saveFrame(m_gallery + "/" + page + "-" + kind + ".png");
    m_layout.checkUnder(dialog, page + " " + kind);
}

void LayoutCheckDialogs::closeDialogsAbove(unsigned dialogsBefore) {
    for (int tries = 0; tries < kMostDialogsToClose && openDialogs() > dialogsBefore; ++tries) {
        CCDialog* top = CCDialogStack::sharedDialogStack()->dialogAtIndex(0);
        const unsigned open = openDialogs();
        m_driver.pressKey(UIWindowKeyEscape);
        m_driver.step(kFramesToClose);
        if (openDialogs() == open && CCDialogStack::sharedDialogStack()->dialogAtIndex(0) == top) {
            m_escape.noteLeftOpen(top, kindOf(top));
            top->close();
            m_driver.step(kFramesToClose);
        }
    }
}

void LayoutCheckDialogs::awaitSettled(UIDriver& driver) {
    driver.stepUntil(
        [&] {
            CCScene* scene = driver.runningScene();
            return !SceneCrawlerView::isWaiting(scene) && !showsLoadingPage(scene);
        },
        "the page without its spinner", kFramesToSettle);
}

void LayoutCheckDialogs::answerAlerts() {
    for (int tries = 0; tries < kMostDialogsToClose; ++tries) {
        UIAlertView* alert = m_driver.visibleAlert();
        if (!alert || alert->buttonTitles().empty()) return;
        m_driver.answerAlert(alert->buttonTitles().front());
    }
}

}  // namespace testsupport
