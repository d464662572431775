#include "tools/CCDialogStack.h"

#include <algorithm>
#include <cstdlib>

#include "cocoa/CCArray.h"
#include "tools/CCDialog.h"

using namespace engine;

namespace {

CCDialogStack* s_sharedDialogStack = nullptr;

}  // namespace

CCDialogStack::CCDialogStack() : m_pDialogs(new CCArray()) {}

CCDialogStack::~CCDialogStack() { m_pDialogs->release(); }

CCDialogStack* CCDialogStack::sharedDialogStack() {
    if (!s_sharedDialogStack) {
        s_sharedDialogStack = new CCDialogStack();
        std::atexit(&CCDialogStack::destroy);
    }
    return s_sharedDialogStack;
}

void CCDialogStack::destroy() {
    delete s_sharedDialogStack;
    s_sharedDialogStack = nullptr;
}

void CCDialogStack::push(CCDialog* dialog, unsigned int index) {
    if (!dialog) {
        return;
    }
    dialog->setTouchPriority(std::min(m_nBaseTouchPriority, dialog->getTouchPriority()));
    m_pDialogs->insertObject(dialog, std::min(index, m_pDialogs->count()));
}

void CCDialogStack::remove(CCDialog* dialog) {
    if (dialog && m_pDialogs->containsObject(dialog)) {
        m_pDialogs->removeObject(dialog, true);
    }
}

unsigned int CCDialogStack::count() const { return m_pDialogs->count(); }

CCDialog* CCDialogStack::dialogAtIndex(unsigned int index) const {
    return index < m_pDialogs->count() ? static_cast<CCDialog*>(m_pDialogs->objectAtIndex(index)) : nullptr;
}
