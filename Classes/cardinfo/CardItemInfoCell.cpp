#include "CardItemInfoCell.h"

#include "CardSkillRows.h"
#include "SkillInfo.h"
#include "SkillTexts.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBLoading.h"
#include "tools/CCHtmlTTF.h"

using namespace engine;

CardItemInfoCell::CardItemInfoCell()
    : LayoutOwner("CardItemInfoCell", {{"m_pLabelName", &m_pLabelName}, {"m_pLabelDesc", &m_pLabelDesc}}, {}) {}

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
    if (!root || !members().allBound(layoutFile())) return false;
    addChild(root);
    setContentSize(root->getContentSize());
    return true;
}

void CardItemInfoCell::setSkillInfo(const SkillInfo& info) {
    m_pLabelName->setString(info.name.c_str());
    m_pLabelName->setColor(info.unlocked ? ccColor3B{167, 4, 4} : ccColor3B{83, 35, 3});
    const char* colour = info.unlocked ? kActiveSkillColor : kInactiveSkillColor;
    m_pLabelDesc->setString(CardSkillRows::fontText(colour, info.desc).c_str());
}
