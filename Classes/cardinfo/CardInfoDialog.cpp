#include "CardInfoDialog.h"

#include <string>
#include <utility>

#include "CCBReader/CCBAnimationManager.h"
#include "CardInfo.h"
#include "CardSkillRows.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "MessageTips.h"
#include "SlotInfoList.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBOwner.h"
#include "tools/CCProgress.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_card_info.plist";
const int kRoleLevelBelowReincarnate = 19;
const int kReincarnateRefused = 10012;

}  // namespace

CardInfoDialog::CardInfoDialog(const char* owner, Members own)
    : LayoutOwner(owner,
                  {PageMember::optional("m_pLeftBtn", &m_pLeftBtn), PageMember::optional("m_pRightBtn", &m_pRightBtn),
                   PageMember::optional("m_pOrigionNode", &m_pOrigionNode),
                   PageMember::optional("m_pAvatarNodeRoot", &m_pAvatarNodeRoot),
                   PageMember::optional("m_pTitleSprite", &m_pTitleSprite),
                   PageMember::optional("m_pSkillRoot", &m_pSkillRoot)},
                  std::move(own), {}),
      m_pImageLoader(new CCAsynImageLoader()) {
    // The card block's members, once the block is made.
    members().add(
        {PageMember::optional("m_pAvatarNode", &m_block.avatarNode),
         PageMember::optional("m_pExpProgress", &m_block.expProgress), PageMember::optional("m_pLevel", &m_block.level),
         PageMember::optional("m_pAttackIcon", &m_block.attackIcon),
         PageMember::optional("m_pDefenseIcon", &m_block.defenseIcon),
         PageMember::optional("m_pAttackValue", &m_block.attackValue),
         PageMember::optional("m_pDefenseValue", &m_block.defenseValue),
         PageMember::optional("m_pStarNode", &m_block.starNode), PageMember::optional("m_pFaction", &m_block.faction),
         PageMember::optional("m_pRecarnateLevel", &m_block.recarnateLevel),
         PageMember::optional("m_pName", &m_block.name), PageMember::optional("m_pDesc", &m_block.desc)});
    // The layout's frames come from the dialog's sheet.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
}

CardInfoDialog::~CardInfoDialog() { m_pImageLoader->release(); }

CardInfoDialog* CardInfoDialog::createWithCard(int mode, const CardInfo* card, CCObject* leftTarget,
                                               SEL_MenuHandler leftSelector, CCObject* rightTarget,
                                               SEL_MenuHandler rightSelector) {
    CardInfoDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog) return nullptr;
    dialog->bindMembers();
    dialog->setMode(mode);
    dialog->setCallbacks(leftTarget, leftSelector, rightTarget, rightSelector);
    dialog->setCardInfo(card);
    return dialog;
}

const char* CardInfoDialog::timelineOfMode(int mode) {
    static const char* const kTimelines[] = {
        "normal", "hero_change", "hero_reincarnate", "equip_takeoff", "equip_compound", "bookpiece", "skill"};
    return mode >= kNormal && mode <= kSkill ? kTimelines[mode] : "normal";
}

const char* CardInfoDialog::titleOfKind(int kind) {
    if (kind == kCardTypeKnight) return "lan_words_knight_card.png";
    if (kind == kCardTypeSkill) return "lan_words_title_skill.png";
    return "lan_words_equipment_card.png";
}

void CardInfoDialog::bindMembers() {
    if (!getParent()) show();
    getCCBOwner()->setMenuItemTarget("m_pCloseBtn", this, menu_selector(CardInfoDialog::onCloseBtnClicked));
    if (CCMenuItem* left = getLeftButton()) left->setTarget(this, menu_selector(CardInfoDialog::onLeftBtnClicked));
    if (CCMenuItem* right = getRightButton()) right->setTarget(this, menu_selector(CardInfoDialog::onRightBtnClicked));
    if (m_pOrigionNode) m_origionRect = m_pOrigionNode->boundingBox();
    if (m_pAvatarNodeRoot) m_avatarRect = m_pAvatarNodeRoot->boundingBox();
}

void CardInfoDialog::setMode(int mode) {
    m_nMode = mode;
    if (CCBAnimationManager* animations = getCCBOwner()->getAnimationManager())
        animations->runAnimationsForSequenceNamed(timelineOfMode(mode));
    if (CCFiniteTimeAction* open = genOpenDialogAction()) getRootNode()->runAction(open);
}

void CardInfoDialog::setCallbacks(CCObject* leftTarget, SEL_MenuHandler leftSelector, CCObject* rightTarget,
                                  SEL_MenuHandler rightSelector) {
    m_left = {leftTarget, leftSelector};
    m_right = {rightTarget, rightSelector};
}

void CardInfoDialog::setButtonsCardId(int cardId) {
    if (CCMenuItem* left = getLeftButton()) left->setUserObject(CCInteger::create(cardId));
    if (CCMenuItem* right = getRightButton()) right->setUserObject(CCInteger::create(cardId));
}

void CardInfoDialog::setTitle(int kind) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(titleOfKind(kind));
    if (m_pTitleSprite && frame) m_pTitleSprite->setDisplayFrame(frame);
}

void CardInfoDialog::showCardCfgAttributes(const CardCfg* cfg) {
    CardBlockView::showCardCfg(blockMembers(), cfg, m_pImageLoader);
}

void CardInfoDialog::setCardCfg(const CardCfg* cfg) {
    if (!cfg) return;
    showCardCfgAttributes(cfg);
    showSkills(cfg);
    setTitle(cfg->card_type);
}

void CardInfoDialog::setCardInfo(const CardInfo* card) {
    if (!card || !card->cfg) return;
    m_pCardInfo = card;
    setCardCfg(card->cfg);
    showCardState();
}

void CardInfoDialog::showCardState() { CardBlockView::showCardState(blockMembers(), m_pCardInfo); }

void CardInfoDialog::showSkills(const CardCfg* cfg) {
    const SlotInfo* slot = m_pCardInfo ? SlotInfoList::findSlotByCard(m_pCardInfo) : nullptr;
    CardSkillRows::show(m_pSkillRoot, m_pCardInfo, cfg, slot);
}

bool CardInfoDialog::inRect(const CCRect& rect, CCTouch* touch) {
    return rect.containsPoint(getRootNode()->convertTouchToNodeSpace(touch));
}

bool CardInfoDialog::ccTouchBegan(CCTouch* touch, CCEvent*) { return inRect(m_origionRect, touch); }

void CardInfoDialog::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (inRect(m_avatarRect, touch) && onAvatarTouched()) return;
    if (inRect(m_origionRect, touch)) onFrameTouched();
}

bool CardInfoDialog::onAvatarTouched() { return false; }

void CardInfoDialog::onFrameTouched() { close(); }

bool CardInfoDialog::buttonsHidden() {
    CCMenuItem* left = getLeftButton();
    CCMenuItem* right = getRightButton();
    return left && !left->isVisible() && right && !right->isVisible();
}

void CardInfoDialog::onLeftButton() {
    if (m_left.installed()) {
        m_left.call(this);
        close();
        return;
    }
    if (!m_pCardInfo || !m_pCardInfo->cfg) return;
    if (m_nMode == kHeroChange || m_nMode == kEquipTakeoff) {
        CardDialogActions::openStrengthen(this, *m_pCardInfo);
    } else if (m_nMode == kHeroReincarnate || m_nMode == kEquipCompound) {
        if (m_pCardInfo->cfg->card_type != kCardTypeKnight &&
            DataManager::getInstance()->getRoleInfo().level <= kRoleLevelBelowReincarnate) {
            showErrorTips(kReincarnateRefused);
            return;
        }
        CardDialogActions::openReincarnate(this, *m_pCardInfo);
    }
}

void CardInfoDialog::onRightButton() {
    if (CardDialogActions::pressRight(this, m_right, m_pCardInfo)) close();
}

void CardInfoDialog::onCloseBtnClicked(CCObject*) { close(); }
void CardInfoDialog::onLeftBtnClicked(CCObject*) { onLeftButton(); }
void CardInfoDialog::onRightBtnClicked(CCObject*) { onRightButton(); }
