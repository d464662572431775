#include "ActivityContentRegistry.h"

ActivityContentRegistry* ActivityContentRegistry::getInstance() {
    static ActivityContentRegistry registry;
    return &registry;
}

BaseActivityPage* ActivityContentRegistry::createPage(int type, int tag) const {
    auto found = m_pages.find(type);
    return found == m_pages.end() ? nullptr : found->second(tag);
}

bool ActivityContentRegistry::openDialog(int type) const {
    auto found = m_dialogs.find(type);
    if (found == m_dialogs.end()) return false;
    found->second();
    return true;
}
