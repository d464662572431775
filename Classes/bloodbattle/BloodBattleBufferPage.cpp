#include "BloodBattleBufferPage.h"

#include "BloodBattleBuffConfig.h"
#include "BloodBattleDataManager.h"
#include "BloodBattleInfo.h"
#include "BloodBattleParts.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "SenderWrapper.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCSceneBase.h"

#include <string>

using namespace engine;
using namespace BloodBattleParts;

namespace {

const char* const kSceneName = "BloodBattleBufferPage";
const char* const kOwner = "BloodBattleBufferPage";
const char* const kSheet = "ui_bloodbattle.plist";
const char* const kValueGlyphs = "mainresource/battle/skill_value_defense.png.mine";
const unsigned kFirstGlyph = 37;
const unsigned kGlyphCount = 21;
const float kValueScale = 0.7f;
const float kMonsterPageDelay = 1.0f;
const unsigned kPriceText = 44015;
const int kAttackBuff = 1;
const int kDefenceBuff = 2;

const char* const kBuffNumNames[] = {"m_pSpriteBuffNum1", "m_pSpriteBuffNum2", "m_pSpriteBuffNum3"};
const char* const kCostNames[] = {"m_pLabelCostStar1", "m_pLabelCostStar2", "m_pLabelCostStar3"};
const char* const kButtonNames[] = {"m_pAttackBuffBtn", "m_pDefenceBuffBtn", "m_pUnionBuffBtn"};
const char* const kIconNames[] = {"m_pSpriteBuffIcon1", "m_pSpriteBuffIcon2", "m_pSpriteBuffIcon3"};

}  // namespace

CCScene* BloodBattleBufferPage::scene() {
    BloodBattleBufferPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

BloodBattleBufferPage* BloodBattleBufferPage::create() {
    BloodBattleBufferPage* page = new BloodBattleBufferPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

BloodBattleBufferPage::~BloodBattleBufferPage() {
    for (int offer = 0; offer < kOfferCount; ++offer) {
        CC_SAFE_RELEASE(m_pSpriteBuffNum[offer]);
        CC_SAFE_RELEASE(m_pLabelCostStar[offer]);
        CC_SAFE_RELEASE(m_pExchangeBtns[offer]);
        CC_SAFE_RELEASE(m_pSpriteBuffIcon[offer]);
    }
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool BloodBattleBufferPage::allBound() const {
    for (int offer = 0; offer < kOfferCount; ++offer)
        if (!m_pSpriteBuffNum[offer] || !m_pLabelCostStar[offer] || !m_pExchangeBtns[offer] ||
            !m_pSpriteBuffIcon[offer])
            return false;
    return m_header.isComplete();
}

bool BloodBattleBufferPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !allBound()) {
        CCLog("BloodBattleBufferPage: %s cannot be read or lacks a member", layoutFile());
        return false;
    }
    addChild(root);
    m_nMode = modeOfScene();
    m_header.prepare(m_imageLoader, m_nMode);
    refresh();
    return true;
}

void BloodBattleBufferPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kBloodBattleBuffChosen});
}

void BloodBattleBufferPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool BloodBattleBufferPage::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    if (m_header.bind(kOwner, memberName, node)) return true;
    const std::string name = memberName;
    for (int offer = 0; offer < kOfferCount; ++offer) {
        if (name == kBuffNumNames[offer]) return bindCCBMember(m_pSpriteBuffNum[offer], node, kOwner, memberName);
        if (name == kCostNames[offer]) return bindCCBMember(m_pLabelCostStar[offer], node, kOwner, memberName);
        if (name == kButtonNames[offer]) return bindCCBMember(m_pExchangeBtns[offer], node, kOwner, memberName);
        if (name == kIconNames[offer]) return bindCCBMember(m_pSpriteBuffIcon[offer], node, kOwner, memberName);
    }
    return false;
}

SEL_MenuHandler BloodBattleBufferPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickBuyBuffBtn") return menu_selector(BloodBattleBufferPage::onClickBuyBuffBtn);
    if (selector == "onClickHelpBtn") return menu_selector(BloodBattleBufferPage::onClickHelpBtn);
    if (selector == "onClickRankBtn") return menu_selector(BloodBattleBufferPage::onClickRankBtn);
    if (selector == "onClickBackBtn") return menu_selector(BloodBattleBufferPage::onClickBackBtn);
    return nullptr;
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
        label->setScale(kValueScale);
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
        SenderWrapper::getInstance()->sendSetDeadBattleBuffIdEx(uint32_t(m_nChosenBuffId));
    else
        SenderWrapper::getInstance()->sendSetDeadBattleBuffId(uint32_t(m_nChosenBuffId));
}

void BloodBattleBufferPage::onClickHelpBtn(CCObject*) { openRules(); }

void BloodBattleBufferPage::onClickRankBtn(CCObject*) { openRanking(); }

void BloodBattleBufferPage::onClickBackBtn(CCObject*) { openPage(kOpenBloodBattlePage, m_nMode); }

void BloodBattleBufferPage::openMonsterPage() { openPage(kOpenBloodBattleMonsterPage, m_nMode); }

void BloodBattleBufferPage::showBuffTip() {
    const BloodBattleInfo* run = BloodBattleDataManager::getInstance()->getBloodBattleInfo();
    const BloodBattleBuffCfg* buff = buffRow(m_nMode, m_nChosenBuffId);
    if (run && buff) showMessageTips(buffTipText(*run, *buff).c_str());
}

void BloodBattleBufferPage::onNotification(NotificationMsg* message) {
    if (message->id != kBloodBattleBuffChosen) return;
    runAction(CCSequence::create(CCDelayTime::create(kMonsterPageDelay),
                                 CCCallFunc::create(this, callfunc_selector(BloodBattleBufferPage::openMonsterPage)),
                                 nullptr));
    showBuffTip();
}
