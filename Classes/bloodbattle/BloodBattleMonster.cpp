#include "BloodBattleMonster.h"

#include "BloodBattleConfig.h"
#include "BloodBattleDataManager.h"
#include "BloodBattleInfo.h"
#include "BloodBattleParts.h"
#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "MonsterConfigTable.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "BloodBattleSenders.h"
#include "UserInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"

#include <string>

using namespace engine;
using namespace BloodBattleParts;

namespace {

const char* const kSceneName = "BloodBattleMonster";
const char* const kSheet = "ui_bloodbattle.plist";
const unsigned kFirstModeText = 99968;
const unsigned kSecondModeText = 99969;
const int kSignlessStage = 1;

}  // namespace

CCScene* BloodBattleMonster::scene() { return BasePage::scene<BloodBattleMonster>(kSceneName); }

BloodBattleMonster::BloodBattleMonster()
    : BasePage(kSceneName, layoutFile(),
               BloodBattleRunHeader::withRows(m_header, {{"m_pLabelDesc", &m_pLabelDesc},
                                                         {"m_pUserInfo", &m_pUserInfo},
                                                         {"m_pSpriteAvatarHead1", &m_pSpriteAvatarHeads[0]},
                                                         {"m_pSpriteAvatarHead2", &m_pSpriteAvatarHeads[1]},
                                                         {"m_pSpriteAvatarHead3", &m_pSpriteAvatarHeads[2]},
                                                         {"m_pLabelMonsterName1", &m_pLabelMonsterNames[0]},
                                                         {"m_pLabelMonsterName2", &m_pLabelMonsterNames[1]},
                                                         {"m_pLabelMonsterName3", &m_pLabelMonsterNames[2]},
                                                         {"m_pSpriteAttackSign1", &m_pSpriteAttackSigns[0]},
                                                         {"m_pSpriteAttackSign2", &m_pSpriteAttackSigns[1]},
                                                         {"m_pSpriteAttackSign3", &m_pSpriteAttackSigns[2]}}),
               CallbackTable<BloodBattleMonster>({{"onClickBattleBtn", &BloodBattleMonster::onClickBattleBtn},
                                                  {"onClickHelpBtn", &BloodBattleMonster::onClickHelpBtn},
                                                  {"onClickRankBtn", &BloodBattleMonster::onClickRankBtn},
                                                  {"onClickBackBtn", &BloodBattleMonster::onClickBackBtn}})) {}

BloodBattleMonster::~BloodBattleMonster() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool BloodBattleMonster::onLoaded() {
    for (CCSprite* frame : m_pSpriteAvatarHeads) {
        if (frame->getChildByTag(kPictureTag)) continue;
        CCSprite* picture = CCSprite::create();
        const CCSize size = frame->getContentSize();
        picture->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
        frame->addChild(picture, 1, kPictureTag);
    }
    m_nMode = modeOfScene();
    m_header.prepare(m_imageLoader, m_nMode);
    m_pLabelDesc->setString(
        QorvLanguage::getInstance()->getText(m_nMode == kFirstMode ? kFirstModeText : kSecondModeText).c_str());
    m_pUserInfo->setIgnoreUpdates(true);
    return true;
}

void BloodBattleMonster::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    refresh();
    m_pUserInfo->refresh();
}

void BloodBattleMonster::refresh() {
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    if (!run) return;
    m_header.show(*run);
    const BloodBattleCfg* stage = stageRow(m_nMode, run->getLevel());
    if (!stage) return;
    showMonster(1, stage->monster_3_id);
    showMonster(2, stage->monster_2_id);
    showMonster(3, stage->monster_1_id);
    for (CCSprite* sign : m_pSpriteAttackSigns) sign->setVisible(stage->type != kSignlessStage);
}

void BloodBattleMonster::showMonster(int slot, int monsterId) {
    const qorv::MonsterCfg* monster = qorv::MonsterConfigTable::getInstance()->getMonsterCfg(monsterId);
    if (!monster || slot < 1 || slot > kSlotCount) return;
    m_pLabelMonsterNames[slot - 1]->setString(monster->name.c_str());
    if (monster->knight_info_ids.empty()) return;
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(monster->knight_info_ids.front());
    CCSprite* picture = dynamic_cast<CCSprite*>(m_pSpriteAvatarHeads[slot - 1]->getChildByTag(kPictureTag));
    if (hero && picture) m_imageLoader.loadImage(hero->other1_path, picture, true, nullptr, nullptr);
}

int BloodBattleMonster::monsterOfButton(int tag, int monster1, int monster2, int monster3) {
    if (tag == 2) return monster2;
    return tag == 1 ? monster1 : monster3;
}

void BloodBattleMonster::onClickBattleBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    const BloodBattleCfg* stage = run ? stageRow(m_nMode, run->getLevel()) : nullptr;
    if (!button || !stage) return;
    const int monster =
        monsterOfButton(button->getTag(), stage->monster_1_id, stage->monster_2_id, stage->monster_3_id);
    const uint32_t level = uint32_t(run->getLevel());
    if (m_nMode == kFirstMode)
        BloodBattleSenders::sendSetDeadBattleMonsterEx(uint32_t(monster), level);
    else
        BloodBattleSenders::sendSetDeadBattleMonster(uint32_t(monster), level);
}

void BloodBattleMonster::onClickHelpBtn(CCObject*) { openRules(); }

void BloodBattleMonster::onClickRankBtn(CCObject*) { openRanking(); }

void BloodBattleMonster::onClickBackBtn(CCObject*) { openPage<kOpenBloodBattlePage>(m_nMode); }
