#include "CardItemInfoCell.h"

#include <string>

#include "CardSkillRows.h"
#include "SkillInfo.h"
#include "SkillTexts.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCHtmlTTF.h"

using namespace engine;

CardItemInfoCell::~CardItemInfoCell() {
    CC_SAFE_RELEASE(m_pLabelName);
    CC_SAFE_RELEASE(m_pLabelDesc);
}

CardItemInfoCell* CardItemInfoCell::create() {
    auto* cell = new CardItemInfoCell();
    if (!cell->init() || !cell->load()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool CardItemInfoCell::load() {
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !m_pLabelName || !m_pLabelDesc) return false;
    addChild(root);
    setContentSize(root->getContentSize());
    return true;
}

bool CardItemInfoCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, "CardItemInfoCell", name);
    if (member == "m_pLabelDesc") return bindCCBMember(m_pLabelDesc, node, "CardItemInfoCell", name);
    return false;
}

void CardItemInfoCell::setSkillInfo(const SkillInfo& info) {
    m_pLabelName->setString(info.name.c_str());
    m_pLabelName->setColor(info.unlocked ? ccColor3B{167, 4, 4} : ccColor3B{83, 35, 3});
    const char* colour = info.unlocked ? kActiveSkillColor : kInactiveSkillColor;
    m_pLabelDesc->setString(CardSkillRows::fontText(colour, info.desc).c_str());
}
