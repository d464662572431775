#include "BloodBattleBufferPage.h"

#include "BloodBattleBuffConfig.h"
#include "NotificationHandlers.h"
#include "BloodBattleDataManager.h"
#include "BloodBattleInfo.h"
#include "BloodBattleParts.h"
#include "CallbackTable.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "BloodBattleSenders.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelAtlasExt.h"

#include <string>

using namespace engine;
using namespace BloodBattleParts;

namespace {

const char* const kSceneName = "BloodBattleBufferPage";
const char* const kSheet = "ui_bloodbattle.plist";
const char* const kValueGlyphs = "mainresource/bloodbattle/buff_value_numbers.png.mine";
const unsigned kFirstGlyph = 37;
const unsigned kGlyphCount = 21;
const float kMonsterPageDelay = 1.0f;
const unsigned kPriceText = 44015;
const int kAttackBuff = 1;
const int kDefenceBuff = 2;

}  // namespace

CCScene* BloodBattleBufferPage::scene() { return BasePage::scene<BloodBattleBufferPage>(kSceneName); }

BloodBattleBufferPage::BloodBattleBufferPage()
    : BasePage(kSceneName, layoutFile(),
               BloodBattleRunHeader::withRows(m_header, {{"m_pSpriteBuffNum1", &m_pSpriteBuffNum[0]},
                                                         {"m_pSpriteBuffNum2", &m_pSpriteBuffNum[1]},
                                                         {"m_pSpriteBuffNum3", &m_pSpriteBuffNum[2]},
                                                         {"m_pLabelCostStar1", &m_pLabelCostStar[0]},
                                                         {"m_pLabelCostStar2", &m_pLabelCostStar[1]},
                                                         {"m_pLabelCostStar3", &m_pLabelCostStar[2]},
                                                         {"m_pAttackBuffBtn", &m_pExchangeBtns[0]},
                                                         {"m_pDefenceBuffBtn", &m_pExchangeBtns[1]},
                                                         {"m_pUnionBuffBtn", &m_pExchangeBtns[2]},
                                                         {"m_pSpriteBuffIcon1", &m_pSpriteBuffIcon[0]},
                                                         {"m_pSpriteBuffIcon2", &m_pSpriteBuffIcon[1]},
                                                         {"m_pSpriteBuffIcon3", &m_pSpriteBuffIcon[2]}}),
               CallbackTable<BloodBattleBufferPage>({{"onClickBuyBuffBtn", &BloodBattleBufferPage::onClickBuyBuffBtn},
                                                     {"onClickHelpBtn", &BloodBattleBufferPage::onClickHelpBtn},
                                                     {"onClickRankBtn", &BloodBattleBufferPage::onClickRankBtn},
                                                     {"onClickBackBtn", &BloodBattleBufferPage::onClickBackBtn}})) {}

BloodBattleBufferPage::~BloodBattleBufferPage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool BloodBattleBufferPage::onLoaded() {
    m_nMode = modeOfScene();
    m_header.prepare(m_imageLoader, m_nMode);
    refresh();
    return true;
}

void BloodBattleBufferPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void BloodBattleBufferPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void BloodBattleBufferPage::refresh() {
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    if (!run) return;
    m_header.show(*run);
    showOffer(run->getBuffId1(), 0);
    showOffer(run->getBuffId2(), 1);
    showOffer(run->getBuffId3(), 2);
}

void BloodBattleBufferPage::showOffer(int buffId, int offer) {
    const BloodBattleBuffCfg* buff = buffRow(m_nMode, buffId);
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    if (!buff || !run) return;
    const std::string price = std::to_string(buff->star_count);
    m_pLabelCostStar[offer]->setString(
        QorvLanguage::getInstance()->getTextWithStrings(kPriceText, {price.c_str()}).c_str());
    const char* icon = "bloodbattle_attack_defence_icon.png";
    int value = buff->attack_buff;
    if (buff->buff_type == kAttackBuff) {
        icon = "bloodbbattle_attack_icon.png";
    } else if (buff->buff_type == kDefenceBuff) {
        icon = "bloodbattle_defence_icon.png";
        value = buff->defend_buff;
    }
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(icon))
        m_pSpriteBuffIcon[offer]->setDisplayFrame(frame);
    CCSprite* holder = m_pSpriteBuffNum[offer];
    if (CCLabelAtlasExt* label =
            CCLabelAtlasExt::create(percentText(value).c_str(), kValueGlyphs, kFirstGlyph, kGlyphCount)) {
        label->setAnchorPoint(CCPoint(0.5f, 0.5f));
        label->setPosition(holder->getPosition());
        holder->getParent()->addChild(label);
    }
    holder->setVisible(false);
    m_pExchangeBtns[offer]->setTag(buffId);
    m_pExchangeBtns[offer]->setEnabled(unsigned(run->getCurrentStarNum()) >= unsigned(buff->star_count));
}

void BloodBattleBufferPage::onClickBuyBuffBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    m_nChosenBuffId = button->getTag();
    if (m_nMode == kFirstMode)
        BloodBattleSenders::sendSetDeadBattleBuffIdEx(uint32_t(m_nChosenBuffId));
    else
        BloodBattleSenders::sendSetDeadBattleBuffId(uint32_t(m_nChosenBuffId));
}

void BloodBattleBufferPage::onClickHelpBtn(CCObject*) { openRules(); }

void BloodBattleBufferPage::onClickRankBtn(CCObject*) { openRanking(); }

void BloodBattleBufferPage::onClickBackBtn(CCObject*) { openPage<kOpenBloodBattlePage>(m_nMode); }

void BloodBattleBufferPage::openMonsterPage() { openPage<kOpenBloodBattleMonsterPage>(m_nMode); }

void BloodBattleBufferPage::showBuffTip() {
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    const BloodBattleBuffCfg* buff = buffRow(m_nMode, m_nChosenBuffId);
    if (run && buff) showMessageTips(buffTipText(*run, *buff).c_str());
}

NotificationHandlers<BloodBattleBufferPage> BloodBattleBufferPage::notifications() {
    return {on<kBloodBattleBuffChosen>(&BloodBattleBufferPage::onBloodBattleBuffChosen)};
}

void BloodBattleBufferPage::onBloodBattleBuffChosen() {
    runAction(CCSequence::create(CCDelayTime::create(kMonsterPageDelay),
                                 CCCallFunc::create(this, callfunc_selector(BloodBattleBufferPage::openMonsterPage)),
                                 nullptr));
    showBuffTip();
}
