#include "EscapeCheck.h"

#include "BasePage.h"
#include "DialogLayer.h"
#include "GUI/CCControlExtension/CCControlButton.h"
#include "NativeViews.h"
#include "SceneManager.h"
#include "UIDriver.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIButton.h"
#include "UIKit/UILabel.h"
#include "UIKit/UITextField.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCDialog.h"

#include <typeinfo>

#include <algorithm>
#include <cctype>

using namespace engine;
using engine::extension::CCControlButton;

namespace testsupport {

namespace {

// Words of a control's name that say it closes what it is on.
const char* const kCloseWords[] = {"close", "back", "quit", "exit", "cancel"};
// Captions a person reads as a close, back or cancel button.
const char* const kCloseCaptions[] = {"X", "x", "Close", "Back", "Cancel", "关闭", "返回", "取消"};
// The pictures of the game's Cancel buttons, which carry their caption drawn.
const char* const kCancelPictures[] = {"btn_cancel.png", "btn_buy_cancel.png", "setting_btn_cancel.png"};
// What the native views' Back, Close and Cancel say.
const char* const kNativeBackCaptions[] = {"Close", "Back", "Cancel", "关闭", "返回", "取消"};

template <size_t N>
bool isOneOf(const std::string& text, const char* const (&captions)[N]) {
    for (const char* caption : captions)
        if (text == caption) return true;
    return false;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool namesClosing(const std::string& name) {
    const std::string lower = lowered(name);
    for (const char* word : kCloseWords)
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

bool isEnabledButton(CCNode* node) {
    if (auto* item = dynamic_cast<CCMenuItem*>(node)) return item->isEnabled();
    if (auto* control = dynamic_cast<CCControlButton*>(node)) return control->isEnabled();
    return false;
}

bool showsCancelPicture(CCNode* node) {
    auto* sprite = dynamic_cast<CCSprite*>(node);
    if (!sprite || !sprite->isVisible()) return false;
    for (const char* name : kCancelPictures) {
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
        if (frame && sprite->isFrameDisplayed(frame)) return true;
    }
    return false;
}

// Whether a label under the node reads as one of the close captions, or a picture under it shows a
// drawn Cancel.
bool captionedClosing(CCNode* node) {
    if (isOneOf(UIDriver::labelText(node), kCloseCaptions) || showsCancelPicture(node)) return true;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (captionedClosing(static_cast<CCNode*>(children->objectAtIndex(i)))) return true;
    return false;
}

// What a native view says to a person: its label, title, text or hint.
std::string nativeText(const UIView* view) {
    if (!view->accessibilityLabel().empty()) return view->accessibilityLabel();
    if (const auto* button = dynamic_cast<const UIButton*>(view)) return button->currentTitle();
    if (const auto* label = dynamic_cast<const UILabel*>(view)) return label->text();
    if (const auto* field = dynamic_cast<const UITextField*>(view))
        return field->text().empty() ? field->placeholder() : field->text();
    return "";
}

void collectGameScreen(CCNode* node, std::string& screen) {
    if (!node || !node->isVisible()) return;
    if (dynamic_cast<BasePage*>(node) || dynamic_cast<CCDialog*>(node) || dynamic_cast<DialogLayer*>(node))
        screen += std::string(" ") + typeid(*node).name();
    node->sortAllChildren();
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        collectGameScreen(static_cast<CCNode*>(children->objectAtIndex(i)), screen);
}

UIView* nativeBackUnder(UIView* view) {
    if (view->isHidden() || view->alpha() <= 0) return nullptr;
    const std::vector<UIView*>& children = view->subviews();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (UIView* found = nativeBackUnder(*child)) return found;
    auto* control = dynamic_cast<UIControl*>(view);
    if (!control || !control->isEnabled() || !isOneOf(nativeText(control), kNativeBackCaptions)) return nullptr;
    const CGRect frame = NativeViews::frameOnScreen(control);
    const CGPoint middle = CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
    for (UIView* hit = UIApplication::viewAt(middle); hit; hit = hit->superview())
        if (hit == control) return control;
    return nullptr;
}

void collectNativeScreen(UIView* view, std::string& screen) {
    if (view->isHidden() || view->alpha() <= 0) return;
    const std::string text = nativeText(view);
    if (!text.empty()) screen += "[" + text + "]";
    for (UIView* child : view->subviews()) collectNativeScreen(child, screen);
}

}  // namespace

std::string EscapeCheck::gameScreen() const {
    std::string screen = SceneManager::getInstance()->getCurrentSceneName() + ":";
    collectGameScreen(m_driver.runningScene(), screen);
    return screen;
}

UIView* EscapeCheck::nativeBackControl() {
    const std::vector<UIWindow*> windows = UIWindow::windowsByLevel();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (UIView* found = nativeBackUnder(*window)) return found;
    return nullptr;
}

std::string EscapeCheck::nativeScreen() {
    std::string screen;
    const std::vector<UIWindow*> windows = UIWindow::windowsByLevel();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) collectNativeScreen(*window, screen);
    return screen;
}

CCNode* EscapeCheck::closeControl(CCDialog* dialog) const { return dialog ? findUnder(dialog) : nullptr; }

void EscapeCheck::noteLeftOpen(CCDialog* dialog, const std::string& kind) {
    CCNode* control = closeControl(dialog);
    if (!control) return;
    const std::string member = m_driver.memberOf(control), selector = m_driver.selectorOf(control);
    m_leftOpen.insert(kind + ": Escape left it open, its close control " + member + "/" + selector);
}

CCNode* EscapeCheck::findUnder(CCNode* node) const {
    if (!node->isVisible()) return nullptr;
    if (isEnabledButton(node) && looksLikeClose(node)) return node;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (CCNode* found = findUnder(static_cast<CCNode*>(children->objectAtIndex(i)))) return found;
    return nullptr;
}

bool EscapeCheck::looksLikeClose(CCNode* button) const {
    return namesClosing(m_driver.memberOf(button)) || namesClosing(m_driver.selectorOf(button)) ||
           captionedClosing(button);
}

}  // namespace testsupport
