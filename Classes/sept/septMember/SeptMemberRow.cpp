#include "SeptMemberRow.h"

#include "SeptAvatar.h"
#include "SeptMemberInfo.h"
#include "SeptTexts.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <cstdio>
#include <initializer_list>

using namespace engine;

namespace {

void showRange(CCLabelTTF* label, int low, int high) {
    char text[48];
    std::snprintf(text, sizeof text, "%d-%d", low, high);
    label->setString(text);
}

}  // namespace

SeptMemberRow::~SeptMemberRow() {
    for (CCObject* member :
         std::initializer_list<CCObject*>{m_pLabelName, m_pLabelAttack, m_pLabelDefence, m_pLabelExploit, m_pLabelHonor,
                                          m_pSpritePosition, m_pSpriteFlag, m_pSpriteAvatar}) {
        CC_SAFE_RELEASE(member);
    }
}

bool SeptMemberRow::bind(const std::string& member, CCNode* node, const char* owner) {
    const char* name = member.c_str();
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, owner, name);
    if (member == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, owner, name);
    if (member == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, owner, name);
    if (member == "m_pLabelExploit") return bindCCBMember(m_pLabelExploit, node, owner, name);
    if (member == "m_pLabelHonor") return bindCCBMember(m_pLabelHonor, node, owner, name);
    if (member == "m_pSpritePosition") return bindCCBMember(m_pSpritePosition, node, owner, name);
    if (member == "m_pSpriteFlag") return bindCCBMember(m_pSpriteFlag, node, owner, name);
    if (member == "m_pSpriteAvatar") return bindCCBMember(m_pSpriteAvatar, node, owner, name);
    return false;
}

bool SeptMemberRow::complete() const {
    return m_pLabelName && m_pLabelAttack && m_pLabelDefence && m_pLabelExploit && m_pLabelHonor && m_pSpritePosition &&
           m_pSpriteFlag && m_pSpriteAvatar;
}

void SeptMemberRow::show(const SeptMemberInfo& member, CCAsynImageLoader* loader) {
    char text[128];
    std::snprintf(text, sizeof text, "%s    LV %d", member.getName().c_str(), member.getLevel());
    m_pLabelName->setString(text);
    showRange(m_pLabelAttack, member.getMinAttack(), member.getMaxAttack());
    showRange(m_pLabelDefence, member.getMinDefence(), member.getMaxDefence());
    m_pLabelExploit->setString(std::to_string(member.getExploit()).c_str());
    m_pSpritePosition->initWithSpriteFrameName(getSeptPositionTitleImage(member.getPosition()).c_str());
    m_pSpriteFlag->initWithSpriteFrameName(getSeptPositionFlagImage(member.getPosition()).c_str());
    showSeptHeroAvatar(m_pSpriteAvatar, loader, member.getPreviewKnightInfo()->getKnightInfoId());
    m_pLabelHonor->setString(std::to_string(member.getHonour()).c_str());
}
