#include "BeautyInfoPage.h"

#include "CallbackTable.h"
#include <string>

#include "BeautyConfigTable.h"
#include "BeautyDataManager.h"
#include "BeautyRankPage.h"
#include "BeautyRuleDialog.h"
#include "BeautyTalkConfig.h"
#include "BeautyTexts.h"
#include "DataManager.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "actions/CCBlink.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCHide.h"
#include "actions/CCMoveBy.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

namespace {

const char* const kLayout = "ui_ccb/beauty_info_page.ccbi";
const char* const kRuleLayout = "ui_ccb/beauty_rule_dialog.ccbi";
const char* const kRankLayout = "ui_ccb/beauty_rank_dialog.ccbi";
const int kRankLevel = 30;
const unsigned kRankLevelText = 99930;
const float kSlideDistance = 250;
const float kSlideTime = 0.5f;
const float kBubbleTime = 2.0f;

std::string number(int value) { return std::to_string(value); }

void blink(CCNode* node) {
    node->stopAllActions();
    node->setVisible(true);
    node->runAction(CCBlink::create(0.5f, 4));
}

void flash(CCSprite* sprite) {
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->runAction(CCSequence::create(CCFadeOut::create(1.0f), CCFadeIn::create(1.0f), CCHide::create(), nullptr));
}

int nameIdOf(CCInteger* nameId) { return nameId ? nameId->getValue() : 0; }

}  // namespace

BeautyInfoPage::BeautyInfoPage()
    : BasePage("BeautyInfoPage", kLayout,
               {{"m_pInfoPanel", &m_pInfoPanel},
                {"m_pAttrPanel", &m_pAttrPanel},
                {"m_pLabelAttack", &m_pLabelAttack},
                {"m_pLabelDefence", &m_pLabelDefence},
                {"m_pLabelLevel", &m_pLabelLevel},
                {"m_pLabelBuffValue", &m_pLabelBuffValue},
                {"m_pSpriteBuffType", &m_pSpriteBuffType},
                {"m_pStarList", &m_pStarList},
                {"m_pSpriteBubble", &m_pSpriteBubble},
                {"m_pLabelChat", &m_pLabelChat},
                {"m_pInfoBtn", &m_pInfoBtn},
                {"m_pAttrBtn", &m_pAttrBtn},
                {"m_pSpriteLighting1", &m_pSpriteLighting1},
                {"m_pSpriteLighting2", &m_pSpriteLighting2}},
               CallbackTable<BeautyInfoPage>({{"onClickInfoBtn", &BeautyInfoPage::onClickInfoBtn},
                                              {"onClickAttrBtn", &BeautyInfoPage::onClickAttrBtn},
                                              {"onClickBackBtn", &BeautyInfoPage::onClickBackBtn},
                                              {"onClickHelpBtn", &BeautyInfoPage::onClickHelpBtn},
                                              {"onClickRankBtn", &BeautyInfoPage::onClickRankBtn}})) {}

bool BeautyInfoPage::onLoaded() {
    m_pSpriteLighting1->setVisible(false);
    m_pSpriteLighting2->setVisible(false);
    return true;
}

void BeautyInfoPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
}

void BeautyInfoPage::onExit() {
    m_notifications.stop();
    BasePage::onExit();
}

NotificationHandlers<BeautyInfoPage> BeautyInfoPage::notifications() {
    return {
        on<kBeautyLevelledUp>([](BeautyInfoPage& page, CCInteger* nameId) { page.showLevelupTip(nameIdOf(nameId)); }),
        on<kBeautyLoved>([](BeautyInfoPage& page, CCInteger* nameId) { page.showLoveTip(nameIdOf(nameId)); })};
}

bool BeautyInfoPage::isStarShown(int tag, int star) {
    if (star <= 0 || tag > star) return false;
    return star <= 5 ? true : tag > star - 5;
}

const BeautyCfg* BeautyInfoPage::beautyState(int nameId, int& level, int& star) const {
    if (BeautyInfo* beauty = BeautyDataManager::getInstance()->findBeautyByNameId(nameId)) {
        level = int(beauty->getLevel());
        star = int(beauty->getStar());
        return beauty->getBeautyCfg();
    }
    level = 0;
    star = 0;
    return BeautyConfigTable::getInstance()->getBeautyCfgByNameAndStar(nameId, 0);
}

void BeautyInfoPage::showBeauty(int nameId) {
    int level = 0;
    int star = 0;
    const BeautyCfg* row = beautyState(nameId, level, star);
    const bool open = BeautyDataManager::getInstance()->findBeautyByNameId(nameId) != nullptr;
    m_pStarList->setVisible(open);
    for (int tag = 1; tag <= kStarCount; ++tag)
        if (CCNode* child = m_pStarList->getChildByTag(tag)) child->setVisible(isStarShown(tag, star));
    m_pLabelLevel->setString(number(level).c_str());
    if (!row) return;
    m_pLabelAttack->setString(number(row->attack).c_str());
    m_pLabelDefence->setString(number(row->defense).c_str());
    m_pLabelBuffValue->setString(getBeautyBuffValueText(row->buff_init, level, row->buff_growth, star).c_str());
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(getBeautyBuffIcon(row->buff_type)))
        m_pSpriteBuffType->setDisplayFrame(frame);
}

void BeautyInfoPage::flashStar(int star) {
    blink(m_pLabelAttack);
    blink(m_pLabelDefence);
    blink(m_pLabelBuffValue);
    if (CCNode* child = m_pStarList->getChildByTag(star)) blink(child);
}

void BeautyInfoPage::flashLevel() {
    blink(m_pLabelLevel);
    blink(m_pLabelBuffValue);
}

void BeautyInfoPage::showTalk(bool play) {
    BeautyTalkConfig* talk = BeautyTalkConfig::getInstance();
    m_pLabelChat->setString((play ? talk->getRandomPlayWord() : talk->getRandomLevelupWord()).c_str());
    m_pSpriteBubble->stopAllActions();
    m_pSpriteBubble->setVisible(true);
    m_pSpriteBubble->runAction(CCSequence::create(CCDelayTime::create(kBubbleTime), CCHide::create(), nullptr));
}

void BeautyInfoPage::slidePanel(CCObject* sender, CCNode* panel, bool& inPlace) {
    CCMenuItem* button = dynamic_cast<CCMenuItem*>(sender);
    if (!button) return;
    button->setEnabled(false);
    panel->runAction(CCMoveBy::create(kSlideTime, CCPoint(inPlace ? -kSlideDistance : kSlideDistance, 0)));
    inPlace = !inPlace;
    button->runAction(CCSequence::create(CCDelayTime::create(kSlideTime),
                                         CCCallFuncN::create(this, callfuncN_selector(BeautyInfoPage::enableButton)),
                                         nullptr));
}

void BeautyInfoPage::enableButton(CCNode* button) {
    if (CCMenuItem* item = dynamic_cast<CCMenuItem*>(button)) item->setEnabled(true);
}

void BeautyInfoPage::onClickInfoBtn(CCObject* sender) { slidePanel(sender, m_pInfoPanel, m_infoInPlace); }

void BeautyInfoPage::onClickAttrBtn(CCObject* sender) { slidePanel(sender, m_pAttrPanel, m_attrInPlace); }

void BeautyInfoPage::onClickBackBtn(CCObject*) {
    Notification::post<kGuideProgress>();
    Notification::post<kOpenHomePage>();
}

void BeautyInfoPage::onClickHelpBtn(CCObject*) {
    if (BeautyRuleDialog* dialog = BeautyRuleDialog::createWithCCBI(kRuleLayout)) dialog->showDialog();
}

void BeautyInfoPage::onClickRankBtn(CCObject*) {
    if (DataManager::getInstance()->getRoleInfo().level < kRankLevel) {
        showMessageTips((number(kRankLevel) + QorvLanguage::getInstance()->getText(kRankLevelText)).c_str());
        return;
    }
    if (BeautyRankPage* dialog = BeautyRankPage::createWithCCBI(kRankLayout)) {
        dialog->initTableView();
        dialog->show();
    }
}

void BeautyInfoPage::flashLightings() {
    if (m_infoInPlace) flash(m_pSpriteLighting1);
    if (m_attrInPlace) flash(m_pSpriteLighting2);
}

void BeautyInfoPage::showLevelupTip(int nameId) {
    flashLightings();
    const BeautyInfo* beauty = BeautyDataManager::getInstance()->findBeautyByNameId(nameId);
    const BeautyCfg* row = beauty ? beauty->getBeautyCfg() : nullptr;
    if (!row) return;
    const std::string value =
        getBeautyBuffValueText(row->buff_init, int(beauty->getLevel()), row->buff_growth, int(beauty->getStar()));
    showMessageTips(getBeautyBuffTipText(row->buff_type, value).c_str());
}

void BeautyInfoPage::showLoveTip(int nameId) {
    flashLightings();
    const BeautyInfo* beauty = BeautyDataManager::getInstance()->findBeautyByNameId(nameId);
    const BeautyCfg* row = beauty ? beauty->getBeautyCfg() : nullptr;
    if (row) showMessageTips(getBeautyLoveTipText(row->attack, row->defense).c_str());
}
