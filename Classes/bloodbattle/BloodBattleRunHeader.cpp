#include "BloodBattleRunHeader.h"

#include "BloodBattleParts.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

BloodBattleRunHeader::~BloodBattleRunHeader() {
    CC_SAFE_RELEASE(m_pLabelStarNum);
    CC_SAFE_RELEASE(m_pLabelAttackBuffer);
    CC_SAFE_RELEASE(m_pLabelDefenseBuffer);
    CC_SAFE_RELEASE(m_pLabelAwardDesc);
    CC_SAFE_RELEASE(m_pSpriteBG);
    CC_SAFE_RELEASE(m_pRankBtn);
}

bool BloodBattleRunHeader::bind(const char* owner, const char* name, CCNode* node) {
    const std::string member = name;
    if (member == "m_pLabelStarNum") return bindCCBMember(m_pLabelStarNum, node, owner, name);
    if (member == "m_pLabelAttackBuffer") return bindCCBMember(m_pLabelAttackBuffer, node, owner, name);
    if (member == "m_pLabelDefenseBuffer") return bindCCBMember(m_pLabelDefenseBuffer, node, owner, name);
    if (member == "m_pLabelAwardDesc") return bindCCBMember(m_pLabelAwardDesc, node, owner, name);
    if (member == "m_pSpriteBG") return bindCCBMember(m_pSpriteBG, node, owner, name);
    if (member == "m_pRankBtn") return bindCCBMember(m_pRankBtn, node, owner, name);
    return false;
}

bool BloodBattleRunHeader::isComplete() const {
    return m_pLabelStarNum && m_pLabelAttackBuffer && m_pLabelDefenseBuffer && m_pLabelAwardDesc && m_pSpriteBG &&
           m_pRankBtn;
}

void BloodBattleRunHeader::prepare(CCAsynImageLoader& loader, int mode) {
    BloodBattleParts::showBackground(loader, m_pSpriteBG);
    m_pRankBtn->setVisible(mode != BloodBattleParts::kFirstMode);
}

void BloodBattleRunHeader::show(const BloodBattleInfo& run) {
    BloodBattleParts::showRun(run, m_pLabelStarNum, m_pLabelAttackBuffer, m_pLabelDefenseBuffer, m_pLabelAwardDesc);
}
