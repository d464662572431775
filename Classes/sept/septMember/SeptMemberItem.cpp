#include "SeptMemberItem.h"

#include "DataManager.h"
#include "SeptAvatar.h"
#include "SeptDataManager.h"
#include "SeptMemberInfo.h"
#include "SeptRightDialog.h"
#include "SeptTexts.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <cstdio>
#include <string>

using namespace engine;

namespace {

void showRange(CCLabelTTF* label, int low, int high) {
    char text[48];
    std::snprintf(text, sizeof text, "%d-%d", low, high);
    label->setString(text);
}

}  // namespace

SeptMemberItem* SeptMemberItem::createWithCCBI(const char* file) {
    SeptMemberItem* item = new SeptMemberItem();
    if (!item->initWithCCBI(file) || !item->allBound()) {
        CCLog("SeptMemberItem: %s lacks one of its members", file);
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

SeptMemberItem::~SeptMemberItem() {
    for (CCObject* member : std::initializer_list<CCObject*>{
             m_pLabelName, m_pLabelAttack, m_pLabelDefence, m_pLabelExploit, m_pLabelHonor, m_pSpritePosition,
             m_pSpriteFlag, m_pSpriteAvatar, m_pOperationBtn, m_pKickBtn}) {
        CC_SAFE_RELEASE(member);
    }
}

bool SeptMemberItem::allBound() const {
    return m_pLabelName && m_pLabelAttack && m_pLabelDefence && m_pLabelExploit && m_pLabelHonor && m_pSpritePosition &&
           m_pSpriteFlag && m_pSpriteAvatar && m_pOperationBtn && m_pKickBtn;
}

bool SeptMemberItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptMemberItem";
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, owner, name);
    if (member == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, owner, name);
    if (member == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, owner, name);
    if (member == "m_pLabelExploit") return bindCCBMember(m_pLabelExploit, node, owner, name);
    if (member == "m_pLabelHonor") return bindCCBMember(m_pLabelHonor, node, owner, name);
    if (member == "m_pSpritePosition") return bindCCBMember(m_pSpritePosition, node, owner, name);
    if (member == "m_pSpriteFlag") return bindCCBMember(m_pSpriteFlag, node, owner, name);
    if (member == "m_pSpriteAvatar") return bindCCBMember(m_pSpriteAvatar, node, owner, name);
    if (member == "m_pOperationBtn") return bindCCBMember(m_pOperationBtn, node, owner, name);
    if (member == "m_pKickBtn") return bindCCBMember(m_pKickBtn, node, owner, name);
    return false;
}

SEL_MenuHandler SeptMemberItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickOperateBtn")
        return menu_selector(SeptMemberItem::onClickOperateBtn);
    return nullptr;
}

void SeptMemberItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (const SeptMemberInfo* member = SeptDataManager::getInstance()->getMemberAt(index)) showMember(*member);
}

void SeptMemberItem::showMember(const SeptMemberInfo& member) {
    m_pOperationBtn->setVisible(unsigned(member.getId()) != DataManager::getInstance()->getRoleInfo().id);
    m_nRoleId = unsigned(member.getId());
    char text[128];
    std::snprintf(text, sizeof text, "%s    LV %d", member.getName().c_str(), member.getLevel());
    m_pLabelName->setString(text);
    showRange(m_pLabelAttack, member.getMinAttack(), member.getMaxAttack());
    showRange(m_pLabelDefence, member.getMinDefence(), member.getMaxDefence());
    m_pLabelExploit->setString(std::to_string(member.getExploit()).c_str());
    m_pSpritePosition->initWithSpriteFrameName(getSeptPositionTitleImage(member.getPosition()).c_str());
    m_pSpriteFlag->initWithSpriteFrameName(getSeptPositionFlagImage(member.getPosition()).c_str());
    showSeptHeroAvatar(m_pSpriteAvatar, m_pImageLoader, member.getPreviewKnightInfo()->getKnightInfoId());
    m_pLabelHonor->setString(std::to_string(member.getHonour()).c_str());
}

void SeptMemberItem::onClickOperateBtn(CCObject*) {
    SeptRightDialog* dialog = SeptRightDialog::createWithCCBI(SeptRightDialog::layoutFile());
    if (!dialog) return;
    dialog->setMember(SeptDataManager::getInstance()->findMemberById(int(m_nRoleId)));
    dialog->showDialog();
}
