#include "ActivityTitleBlock.h"

#include "ActivityCountdown.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

ActivityTitleBlock::~ActivityTitleBlock() {
    CC_SAFE_RELEASE(m_pTitle);
    CC_SAFE_RELEASE(m_pDesc);
    CC_SAFE_RELEASE(m_pTimer);
    CC_SAFE_RELEASE(m_pExtraNode);
}

bool ActivityTitleBlock::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pTitle") return bindCCBMember(m_pTitle, node, ownerName(), name);
    if (member == "m_pDesc") return bindCCBMember(m_pDesc, node, ownerName(), name);
    if (member == "m_pTimer") return bindCCBMember(m_pTimer, node, ownerName(), name);
    if (member == "m_pExtraNode") return bindCCBMember(m_pExtraNode, node, ownerName(), name);
    return false;
}

void ActivityTitleBlock::setTexts(const std::string& title, const std::string& description, int seconds) {
    if (!hasTexts()) return;
    m_pTitle->setString(title.c_str());
    m_pDesc->setString(description.c_str());
    ActivityCountdown::start(m_pTimer, seconds);
}
