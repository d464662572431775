#include "BloodBattleRunHeader.h"

#include "BloodBattleParts.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

std::vector<PageMember> BloodBattleRunHeader::withRows(BloodBattleRunHeader& header, std::vector<PageMember> rows) {
    rows.insert(rows.end(), {{"m_pLabelStarNum", &header.m_pLabelStarNum},
                             {"m_pLabelAttackBuffer", &header.m_pLabelAttackBuffer},
                             {"m_pLabelDefenseBuffer", &header.m_pLabelDefenseBuffer},
                             {"m_pLabelAwardDesc", &header.m_pLabelAwardDesc},
                             {"m_pSpriteBG", &header.m_pSpriteBG},
                             {"m_pRankBtn", &header.m_pRankBtn}});
    return rows;
}

void BloodBattleRunHeader::prepare(CCAsynImageLoader& loader, int mode) {
    BloodBattleParts::showBackground(loader, m_pSpriteBG);
    m_pRankBtn->setVisible(mode != BloodBattleParts::kFirstMode);
}

void BloodBattleRunHeader::show(const BloodBattleInfo& run) {
    BloodBattleParts::showRun(run, m_pLabelStarNum, m_pLabelAttackBuffer, m_pLabelDefenseBuffer, m_pLabelAwardDesc);
}
