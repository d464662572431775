#include "ScrollCardInfoDialog.h"

#include <string>
#include <vector>

#include "CallbackTable.h"
#include "CCBReader/CCBAnimationManager.h"
#include "CardAvatarInfoNode.h"
#include "CardComboSkillNode.h"
#include "CardInfo.h"
#include "CardItemInfoNode.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "MessageTips.h"
#include "QorvLanguage.h"
#include "SkillTexts.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "touch_dispatcher/CCTouch.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_card_info.plist";
const CCPoint kAvatarPosition(40, 419);
const int kBookKind = 4;

const char* titleOfKind(int kind) {
    if (kind == kCardTypeKnight) return "lan_words_knight_card.png";
    if (kind == kCardTypeSkill) return "lan_words_title_skill.png";
    return "lan_words_equipment_card.png";
}

}  // namespace

ScrollCardInfoDialog::ScrollCardInfoDialog()
    : LayoutOwner("ScrollCardInfoDialog",
                  {{"m_pScrollView", &m_pScrollView},
                   {"m_pTitleSprite", &m_pTitleSprite},
                   {"m_pContainer", &m_pContainer},
                   {"m_pOrigionNode", &m_pOrigionNode},
                   {"m_pAvatarClickRect", &m_pAvatarClickRect},
                   {"m_pLeftBtn", &m_pLeftBtn},
                   {"m_pRightBtn", &m_pRightBtn}},
                  {{"onCloseBtnClicked", &ScrollCardInfoDialog::onCloseBtnClicked},
                   {"onLeftBtnClicked", &ScrollCardInfoDialog::onLeftBtnClicked},
                   {"onRightBtnClicked", &ScrollCardInfoDialog::onRightBtnClicked}}) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
}

ScrollCardInfoDialog* ScrollCardInfoDialog::create() {
    return LayoutFactory::create<ScrollCardInfoDialog>(layoutFile());
}

const char* ScrollCardInfoDialog::timelineOfMode(int mode) {
    static const char* const kTimelines[] = {"normal",        "hero_change",        "hero_reincarnate",
                                             "equip_takeoff", "equip_compound",     "bookpiece",
                                             "skill",         "sept_lineup_change", "sept_line_takeoff"};
    return mode >= 0 && mode <= 8 ? kTimelines[mode] : "normal";
}

// The layout read with all its members: the card block beside the column, the column moved into the
// scroll view, the touch areas kept and the touches served at the dialog stack's priority.
void ScrollCardInfoDialog::onLoaded() {
    CCDialog::onLoaded();
    if (!getRootNode() || !members().allBound(layoutFile())) return;
    m_pAvatarNode = CardAvatarInfoNode::create();
    if (!m_pAvatarNode) return;
    m_pAvatarNode->setPosition(kAvatarPosition);
    getRootNode()->addChild(m_pAvatarNode);
    m_pContainer->removeFromParentAndCleanup(false);
    m_pContainer->setPosition(CCPoint(0, 0));
    m_pScrollView->setContainer(m_pContainer);
    m_origionRect = m_pOrigionNode->boundingBox();
    m_avatarRect = m_pAvatarClickRect->boundingBox();
    m_scrollRect = m_pScrollView->boundingBox();
    const int priority = CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority;
    setTouchPriority(priority);
    m_pScrollView->setTouchPriority(priority);
}

ScrollCardInfoDialog* ScrollCardInfoDialog::createWithCard(int mode, const CardInfo* card, CCObject* leftTarget,
                                                           SEL_MenuHandler leftSelector, CCObject* rightTarget,
                                                           SEL_MenuHandler rightSelector, int septLineup) {
    ScrollCardInfoDialog* dialog = create();
    if (!dialog) return nullptr;
    dialog->setModeAndCallbacks(mode, leftTarget, leftSelector, rightTarget, rightSelector);
    dialog->setCardInfo(card, septLineup);
    return dialog;
}

ScrollCardInfoDialog* ScrollCardInfoDialog::createWithCardCfg(int mode, const CardCfg* cfg, CCObject* leftTarget,
                                                              SEL_MenuHandler leftSelector, CCObject* rightTarget,
                                                              SEL_MenuHandler rightSelector) {
    ScrollCardInfoDialog* dialog = create();
    if (!dialog) return nullptr;
    dialog->setModeAndCallbacks(mode, leftTarget, leftSelector, rightTarget, rightSelector);
    dialog->setCardCfg(cfg);
    return dialog;
}

void ScrollCardInfoDialog::setModeAndCallbacks(int mode, CCObject* leftTarget, SEL_MenuHandler leftSelector,
                                               CCObject* rightTarget, SEL_MenuHandler rightSelector) {
    if (!getParent()) show();
    setMode(mode);
    m_left = {leftTarget, leftSelector};
    m_right = {rightTarget, rightSelector};
}

void ScrollCardInfoDialog::setMode(int mode) {
    m_nMode = mode;
    if (CCBAnimationManager* animations = getCCBOwner()->getAnimationManager())
        animations->runAnimationsForSequenceNamed(timelineOfMode(mode));
}

void ScrollCardInfoDialog::setAvatarCallback(CCObject* target, SEL_CardCfgHandler selector) {
    m_avatar = {target, selector};
}

void ScrollCardInfoDialog::setButtonsCardId(int cardId) {
    m_pLeftBtn->setUserObject(CCInteger::create(cardId));
    m_pRightBtn->setUserObject(CCInteger::create(cardId));
}

void ScrollCardInfoDialog::hideButtons() {
    m_pLeftBtn->setVisible(false);
    m_pRightBtn->setVisible(false);
}

void ScrollCardInfoDialog::setTitle(int kind) {
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(titleOfKind(kind)))
        m_pTitleSprite->setDisplayFrame(frame);
}

void ScrollCardInfoDialog::addComboSection(CardComboSkillNode* node) {
    if (m_pComboNode && m_pComboNode->getParent()) m_pComboNode->removeFromParentAndCleanup(true);
    m_pComboNode = nullptr;
    if (!node || !node->hasContent()) return;
    m_pComboNode = node;
    m_pContainer->addChild(node);
    m_fTotalHeight += node->getContentSize().height;
}

CardItemInfoNode* ScrollCardInfoDialog::addListSection(CardItemInfoNode* previous, const std::vector<SkillInfo>& lines,
                                                       const char* title) {
    if (previous && previous->getParent()) previous->removeFromParentAndCleanup(true);
    if (lines.empty()) return nullptr;
    CardItemInfoNode* node = CardItemInfoNode::create();
    if (!node) return nullptr;
    node->setSkillInfos(lines);
    node->setTitleFrame(title);
    m_pContainer->addChild(node);
    m_fTotalHeight += node->getContentSize().height + kSectionGap;
    return node;
}

void ScrollCardInfoDialog::setCardInfo(const CardInfo* card, int septLineup) {
    if (!card || !card->cfg) return;
    m_fTotalHeight = 0;
    setTitle(card->cfg->card_type);
    m_pCardInfo = card;
    m_pAvatarNode->setCardInfo(card);
    CardComboSkillNode* combos = CardComboSkillNode::create();
    if (combos) combos->setCardInfo(card, septLineup);
    addComboSection(combos);
    addTalentSection(getTalentSkillInfos(card), card->cfg->card_type == kCardTypeKnight);
    addStrengthenSection(getStrengthenSkillInfos(card));
    layoutSections();
}

void ScrollCardInfoDialog::setCardCfg(const CardCfg* cfg) {
    if (!cfg) return;
    m_fTotalHeight = 0;
    m_pCardCfg = cfg;
    setTitle(cfg->card_type);
    m_pAvatarNode->setCardCfg(cfg);
    CardComboSkillNode* combos = CardComboSkillNode::create();
    if (combos) combos->setCardCfg(cfg);
    addComboSection(combos);
    addTalentSection(getTalentSkillInfos(cfg), cfg->card_type == kCardTypeKnight);
    addStrengthenSection(getStrengthenSkillInfos(cfg));
    layoutSections();
}

void ScrollCardInfoDialog::addTalentSection(const std::vector<SkillInfo>& lines, bool knight) {
    m_pTalentNode =
        addListSection(m_pTalentNode, lines, knight ? "common_skill_title_5.png" : "common_skill_title_3.png");
}

void ScrollCardInfoDialog::addStrengthenSection(const std::vector<SkillInfo>& lines) {
    m_pStrengthenNode = addListSection(m_pStrengthenNode, lines, "common_skill_title_4.png");
}

void ScrollCardInfoDialog::layoutSections() {
    const CCSize view = m_pScrollView->getViewSize();
    m_pContainer->setContentSize(CCSize(view.width, m_fTotalHeight));
    m_pContainer->setPosition(CCPoint(0, view.height - m_fTotalHeight));
    float y = m_fTotalHeight;
    if (m_pComboNode) {
        y -= m_pComboNode->getContentSize().height;
        m_pComboNode->setPosition(CCPoint(0, y));
    }
    if (m_pTalentNode) {
        y -= m_pTalentNode->getContentSize().height + (m_pComboNode ? kSectionGap : kTopGapWithoutCombos);
        m_pTalentNode->setPosition(CCPoint(0, y));
    }
    if (m_pStrengthenNode)
        m_pStrengthenNode->setPosition(CCPoint(0, y - m_pStrengthenNode->getContentSize().height - kSectionGap));
}

bool ScrollCardInfoDialog::inRect(const CCRect& rect, CCTouch* touch) {
    return rect.containsPoint(getRootNode()->convertTouchToNodeSpace(touch));
}

bool ScrollCardInfoDialog::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_bTouchBeganInScroll = inRect(m_scrollRect, touch);
    return inRect(m_origionRect, touch);
}

void ScrollCardInfoDialog::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (inRect(m_avatarRect, touch) && onAvatarTouched()) return;
    if (inRect(m_scrollRect, touch)) return;
    if (!inRect(m_origionRect, touch)) return;
    if (m_bTouchBeganInScroll) {
        m_bTouchBeganInScroll = false;
        return;
    }
    closeIfNoButtons();
}

void ScrollCardInfoDialog::closeIfNoButtons() {
    if (m_pLeftBtn && m_pRightBtn && !m_pLeftBtn->isVisible() && !m_pRightBtn->isVisible()) close();
}

bool ScrollCardInfoDialog::onAvatarTouched() {
    if (!m_avatar.installed()) return false;
    m_avatar.call(this, m_pCardCfg);
    return true;
}

void ScrollCardInfoDialog::onLeftButton() {
    if (m_left.installed()) {
        m_left.call(this);
        close();
        return;
    }
    if (!m_pCardInfo || !m_pCardInfo->cfg) return;
    const int kind = m_pCardInfo->cfg->card_type;
    if (m_nMode == 1 || m_nMode == 3) {
        CardDialogActions::openStrengthen(this, *m_pCardInfo);
    } else if (m_nMode == 2 || m_nMode == 4) {
        if (kind == kBookKind) {
            showMessageTips(QorvLanguage::getInstance()->getText(100017).c_str());
            return;
        }
        if (kind != kCardTypeKnight &&
            DataManager::getInstance()->getRoleInfo().level < CardDialogActions::kReincarnateLevel) {
            const std::string tip =
                std::to_string(CardDialogActions::kReincarnateLevel) + QorvLanguage::getInstance()->getText(100009);
            showMessageTips(tip.c_str());
            return;
        }
        CardDialogActions::openReincarnate(this, *m_pCardInfo);
    }
}

void ScrollCardInfoDialog::onRightButton() {
    if (CardDialogActions::pressRight(this, m_right, m_pCardInfo)) close();
}

void ScrollCardInfoDialog::onCloseBtnClicked(CCObject*) { close(); }
void ScrollCardInfoDialog::onLeftBtnClicked(CCObject*) { onLeftButton(); }
void ScrollCardInfoDialog::onRightBtnClicked(CCObject*) { onRightButton(); }
