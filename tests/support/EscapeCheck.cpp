#include "EscapeCheck.h"

#include "GUI/CCControlExtension/CCControlButton.h"
#include "UIDriver.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCDialog.h"

#include <algorithm>
#include <cctype>

using namespace engine;
using engine::extension::CCControlButton;

namespace testsupport {

namespace {

// Words of a control's name that say it closes what it is on.
const char* const kCloseWords[] = {"close", "back", "quit", "exit"};
// Captions a person reads as a close or back button.
const char* const kCloseCaptions[] = {"X", "x", "Close", "Back", "关闭", "返回"};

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

// Whether a label under the node reads as one of the close captions.
bool captionedClosing(CCNode* node) {
    const std::string text = UIDriver::labelText(node);
    for (const char* caption : kCloseCaptions)
        if (text == caption) return true;
    CCArray* children = node->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (captionedClosing(static_cast<CCNode*>(children->objectAtIndex(i)))) return true;
    return false;
}

}  // namespace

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
