#include "ActivityTitleBlock.h"

#include "ActivityCountdown.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCTimerLabelTTF.h"

#include <utility>

using namespace engine;

ActivityTitleBlock::ActivityTitleBlock(const char* owner, std::vector<PageMember> buttons)
    : LayoutOwner(owner, withTexts(std::move(buttons)), {}) {}

std::vector<PageMember> ActivityTitleBlock::withTexts(std::vector<PageMember> buttons) {
    buttons.insert(buttons.begin(), {{"m_pTitle", &m_pTitle},
                                     {"m_pDesc", &m_pDesc},
                                     {"m_pTimer", &m_pTimer},
                                     PageMember::optional("m_pExtraNode", &m_pExtraNode)});
    return buttons;
}

void ActivityTitleBlock::setTexts(const std::string& title, const std::string& description, int seconds) {
    if (!hasTexts()) return;
    m_pTitle->setString(title.c_str());
    m_pDesc->setString(description.c_str());
    ActivityCountdown::start(m_pTimer, seconds);
}
