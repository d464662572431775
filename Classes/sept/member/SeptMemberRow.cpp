#include "SeptMemberRow.h"

#include "SeptAvatar.h"
#include "SeptMemberInfo.h"
#include "SeptTexts.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

#include <cstdio>

using namespace engine;

namespace {

void showRange(CCLabelTTF* label, int low, int high) {
    char text[48];
    std::snprintf(text, sizeof text, "%d-%d", low, high);
    label->setString(text);
}

}  // namespace

std::vector<PageMember> SeptMemberRow::members() {
    return {{"m_pLabelName", &m_pLabelName},       {"m_pLabelAttack", &m_pLabelAttack},
            {"m_pLabelDefence", &m_pLabelDefence}, {"m_pLabelExploit", &m_pLabelExploit},
            {"m_pLabelHonor", &m_pLabelHonor},     {"m_pSpritePosition", &m_pSpritePosition},
            {"m_pSpriteFlag", &m_pSpriteFlag},     {"m_pSpriteAvatar", &m_pSpriteAvatar}};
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
