#include "ReincarnatePage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include <cmath>
#include <cstdlib>
#include <string>

#include "AudioManager.h"
#include "CCBReader/CCBAnimationManager.h"
#include "CardAttributeUnit.h"
#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "ListPageSupport.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "ReincarnateRules.h"
#include "SceneManager.h"
#include "CardSenders.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char kOwner[] = "ReincarnatePage";
const char* const kSheets[] = {"ui_strengthen.plist", "ui_reincarnage_anim.plist"};
const int kRequestTimeout = 15;
const int kStrengthenSound = 13;
const char kItemTimeline[] = "reincarnate_item";
const char kHeroTimeline[] = "reincarnate_hero";

// Tags of the layout's parts.
const int kSkillPanelTag = 1;
const int kPictureHolderTag = 2;
const int kPictureTag = 1;
const int kCardImageTag = 2;
const int kStarsTag = 3;
const int kMarkTag = 4;
const int kAfterLayerTag = 1010;
const int kNameTag = 21;
const int kFrameTag = 101;
const int kIconHolderTag = 1;
const int kIconTag = 1;
const int kIconFrameTag = 1;
const int kMaterialNameTag = 2;
const int kMaterialCountTag = 3;
const int kCardTabTagFrom = 2;
const unsigned kCountText = 27016;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

void setText(CCNode* node, const std::string& value) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node)) label->setString(value.c_str());
}

void showIf(CCNode* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setFrame(CCSprite* sprite, const std::string& name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

// A child sprite of the tag, made centred at z-order -1 when the layout has none.
CCSprite* childSprite(CCNode* parent, int tag) {
    if (!parent) return nullptr;
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    const CCSize size = parent->getContentSize();
    sprite->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    parent->addChild(sprite, -1, tag);
    return sprite;
}

// The rarity frame behind an icon: the icon's picture comes later and has the frame's size, so the
// frame stands at the middle of its own size.
void showIconFrame(CCSprite* icon, int star) {
    CCSprite* frame = childSprite(icon, kIconFrameTag);
    setFrame(frame, CardAttributeUnit::getSmallCardBgByStar(star));
    const CCSize size = frame->getContentSize();
    frame->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
}

CCString* cardParameter(int type, int id) { return CCString::createWithFormat("%d:%d", type, id); }

}  // namespace

ReincarnatePage::ReincarnatePage()
    : BasePage(kOwner, layoutFile(),
               {{"preInfoNode", &m_pPreInfoNode},
                {"nextInfoNode", &m_pNextInfoNode},
                {"selectHeroWord", &m_pSelectHeroWord},
                {"selectEquipWord", &m_pSelectEquipWord},
                {"material1", &m_pMaterals[kTabItemIndexItem]},
                {"material2", &m_pMaterals[kTabItemIndexCard]},
                {"m_pTabBtnLeft", &m_pMaterialBtn[kTabItemIndexItem]},
                {"m_pTabBtnRight", &m_pMaterialBtn[kTabItemIndexCard]},
                {"m_pMaterialMenu", &m_pMaterialMenu},
                {"m_pDescSkill", &m_pDescSkill},
                {"m_pItemAnimation", &m_pItemAnimation},
                {"m_pPreSkillTitle", &m_pPreSkillTitle},
                {"m_pDstSkillTitle", &m_pDstSkillTitle},
                {"m_pBtnText", &m_pBtnText},
                {"m_pComment", &m_pComment},
                {"m_pSeperator", &m_pSeperator},
                {"m_pPreCardFrame", &m_pPreCardFrame},
                {"m_pDstCardFrame", &m_pDstCardFrame},
                {"m_pPreExtCardFrame", &m_pPreExtCardFrame},
                {"m_pDstExtCardFrame", &m_pDstExtCardFrame}},
               CallbackTable<ReincarnatePage>({{"onBackClicked", &ReincarnatePage::onBackClicked},
                                               {"onTabItemClick", &ReincarnatePage::onTabItemClick},
                                               {"onChangeClicked", &ReincarnatePage::onChangeClicked},
                                               {"onButtonClicked", &ReincarnatePage::onButtonClicked}})) {}

ReincarnatePage::~ReincarnatePage() {
    for (CCObject* member : std::initializer_list<CCObject*>{m_pAnimationManager, m_pTarget}) CC_SAFE_RELEASE(member);
    m_imageLoader.cancelAll();
    for (const char* sheet : kSheets) CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(sheet);
}

CCScene* ReincarnatePage::scene() { return ListPageSupport::scene<ReincarnatePage>("ReincarnatePage"); }

CCNode* ReincarnatePage::readLayout(const char* layout) {
    for (const char* sheet : kSheets) CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    return createNodeFromCCBI(layout, this, &m_pAnimationManager);
}

bool ReincarnatePage::onLoaded() {
    if (!m_pAnimationManager) {
        CCLogError("%s: %s has no animation manager", kOwner, layoutFile());
        return false;
    }
    SceneManager* scenes = SceneManager::getInstance();
    if (CCString* card = dynamic_cast<CCString*>(scenes->getSceneParam1())) {
        const std::string value = card->getCString();
        const size_t colon = value.find(':');
        m_nType = std::atoi(value.substr(0, colon).c_str());
        m_nCardId = colon == std::string::npos ? 0 : std::atoi(value.substr(colon + 1).c_str());
    }
    CCString* mode = dynamic_cast<CCString*>(scenes->getSceneParam2());
    m_bGodMode = mode && std::string(mode->getCString()) == "god" && m_nType == kCardTypeKnight;
    setCard(findCard(m_nType, m_nCardId), false);
    return true;
}

void ReincarnatePage::onEnter() {
    BasePage::onEnter();
    m_pAnimationManager->setDelegate(this);
}

void ReincarnatePage::onExit() {
    BasePage::onExit();
    m_pAnimationManager->setDelegate(nullptr);
}

CCNode* ReincarnatePage::getCardFrame(bool after, bool god) const {
    if (god) return after ? m_pDstExtCardFrame : m_pPreExtCardFrame;
    return after ? m_pDstCardFrame : m_pPreCardFrame;
}

CCNode* ReincarnatePage::cardPicture(bool after) const {
    CCNode* holder = getInfoNode(after)->getChildByTag(kPictureHolderTag);
    return holder ? holder->getChildByTag(kPictureTag) : nullptr;
}

CardInfo* ReincarnatePage::findCard(int type, int id) const {
    if (id <= 0) return nullptr;
    DataManager* cards = DataManager::getInstance();
    return type == kCardTypeKnight ? static_cast<CardInfo*>(cards->findKnightById(uint32_t(id)))
                                   : static_cast<CardInfo*>(cards->findEquipmentById(uint32_t(id)));
}

void ReincarnatePage::setCard(CardInfo* card, bool showResult) {
    if (!cardPicture(false) || !cardPicture(true)) return;
    if (card && card->cfg && !ReincarnateRules::allowsGod(card->cfg)) m_bGodMode = false;
    const bool before = card && !showResult;
    const GameItemCfg* item =
        ConfigDataManager::getInstance()->getGameItemCfg(ReincarnateRules::itemOf(m_bGodMode, m_nType));
    m_pMaterialMenu->setTouchEnabled(before);
    if (before)
        m_pMaterialBtn[kTabItemIndexItem]->selected();
    else
        m_pMaterialBtn[kTabItemIndexItem]->unselected();
    m_pMaterialBtn[kTabItemIndexCard]->unselected();
    showMode(card != nullptr, showResult);
    placeMaterials();

    if (!card) {
        m_nCardId = 0;
        clearCard(false);
        clearCard(true);
        showItemMaterial(m_pMaterals[kTabItemIndexItem], item, -1);
        showCardMaterial(m_pMaterals[kTabItemIndexCard], nullptr, -1);
        CCSprite* shown = m_nType == kCardTypeKnight ? m_pSelectHeroWord : m_pSelectEquipWord;
        CCSprite* hidden = shown == m_pSelectHeroWord ? m_pSelectEquipWord : m_pSelectHeroWord;
        for (CCSprite* word : {m_pSelectHeroWord, m_pSelectEquipWord}) word->stopAllActions();
        hidden->setVisible(false);
        shown->setVisible(true);
        shown->runAction(CCRepeatForever::create(
            static_cast<CCActionInterval*>(CCSequence::create(CCFadeOut::create(1), CCFadeIn::create(1), nullptr))));
        return;
    }
    if (card->cfg) m_nType = card->cfg->card_type;
    m_nCardId = int(card->id);
    if (before && card != m_pTarget) {
        CC_SAFE_RETAIN(card);
        CC_SAFE_RELEASE(m_pTarget);
        m_pTarget = card;
    }
    for (CCSprite* word : {m_pSelectHeroWord, m_pSelectEquipWord}) {
        word->stopAllActions();
        word->setVisible(false);
    }
    if (showResult) clearCard(false);

    const int need = getPropNeed(*card);
    showCardFace(cardPicture(showResult), card->cfg, false);
    CCNode* panel = getInfoNode(showResult)->getChildByTag(kSkillPanelTag);
    showSkillInfo(panel, ReincarnateRules::shownSkill(*card, m_bGodMode));
    if (before) {
        showCardFace(cardPicture(true), ReincarnateRules::nextForm(*card, m_bGodMode), true);
        showSkillInfo(m_pNextInfoNode->getChildByTag(kSkillPanelTag), nullptr);
    }
    showItemMaterial(m_pMaterals[kTabItemIndexItem], item, need);
    showCardMaterial(m_pMaterals[kTabItemIndexCard], card->cfg, ReincarnateRules::copiesNeeded(*card));
    if (before) showTabs(need, ReincarnateRules::copiesNeeded(*card));
}

void ReincarnatePage::showMode(bool withCard, bool showResult) {
    const bool knight = m_nType == kCardTypeKnight;
    const int look = m_bGodMode ? 0 : knight ? 1 : 2;
    m_pDescSkill->setVisible(withCard && !showResult);
    static const unsigned kDescTexts[] = {27036, 27017, 27032};
    static const unsigned kCommentTexts[] = {27035, 27034, 27033};
    static const char* const kPreTitles[] = {"lan_words_skill_before_godreincarnated.png",
                                             "lan_words_skill_before_reincarnated.png",
                                             "lan_words_skill_before_reincarnated_equip.png"};
    static const char* const kDstTitles[] = {"lan_words_skill_after_godreincarnated.png",
                                             "lan_words_skill_after_reincarnated.png",
                                             "lan_words_skill_after_reincarnated_equip.png"};
    static const char* const kButtonTexts[] = {"reincarnate_button_text_god.png", "reincarnate_button_text_hero.png",
                                               "reincarnate_button_text_equip.png"};
    setText(m_pDescSkill, text(kDescTexts[look]));
    setFrame(m_pPreSkillTitle, kPreTitles[look]);
    setFrame(m_pDstSkillTitle, kDstTitles[look]);
    setFrame(m_pBtnText, kButtonTexts[look]);
    setText(m_pComment, text(kCommentTexts[look]));
    m_pPreExtCardFrame->setVisible(m_bGodMode);
    m_pDstExtCardFrame->setVisible(m_bGodMode);
    m_pPreCardFrame->setVisible(!m_bGodMode);
    m_pDstCardFrame->setVisible(!m_bGodMode);
}

void ReincarnatePage::placeMaterials() {
    CCNode* itemSlot = m_pMaterals[kTabItemIndexItem];
    CCNode* itemTab = m_pMaterialBtn[kTabItemIndexItem];
    if (!m_bHomesTaken) {
        m_itemSlotHome = itemSlot->getPosition();
        m_itemTabHome = itemTab->getPosition();
        m_bHomesTaken = true;
    }
    CCNode* cardSlot = m_pMaterals[kTabItemIndexCard];
    CCNode* cardTab = m_pMaterialBtn[kTabItemIndexCard];
    for (CCNode* node : {cardSlot, cardTab, m_pSeperator}) node->setVisible(!m_bGodMode);
    auto place = [this](CCNode* node, const CCPoint& home, const CCPoint& partner) {
        const CCPoint target = m_bGodMode ? CCPoint((home.x + partner.x) * 0.5f, (home.y + partner.y) * 0.5f) : home;
        const CCPoint now = node->getPosition();
        if (std::hypot(now.x - target.x, now.y - target.y) > 1.0f) node->setPosition(target);
    };
    place(itemSlot, m_itemSlotHome, cardSlot->getPosition());
    place(itemTab, m_itemTabHome, cardTab->getPosition());
}

void ReincarnatePage::clearCard(bool after) {
    showCardFace(cardPicture(after), nullptr, after);
    showSkillInfo(getInfoNode(after)->getChildByTag(kSkillPanelTag), nullptr);
}

void ReincarnatePage::showCardFace(CCNode* node, const CardCfg* cfg, bool isAfter) {
    if (!node) return;
    node->setVisible(cfg != nullptr);
    showIf(node->getChildByTag(kAfterLayerTag), isAfter);
    CCNode* name = node->getChildByTag(kNameTag);
    if (!name && node->getParent()) name = node->getParent()->getChildByTag(kNameTag);
    setText(name, cfg ? cfg->name : "");
    if (!cfg) return;
    if (CCSprite* picture = dynamic_cast<CCSprite*>(node->getChildByTag(kCardImageTag))) {
        CCSprite* frame = dynamic_cast<CCSprite*>(picture->getChildByTag(kFrameTag));
        if (!frame) {
            frame = CCSprite::create();
            picture->addChild(frame, -1, kFrameTag);
        }
        setFrame(frame, CardAttributeUnit::getMiddleCardBgByStar(cfg->star));
        const CCSize size = frame->getContentSize();
        frame->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
        m_imageLoader.loadImage(cfg->other1_path, picture, true, nullptr, nullptr);
    }
    if (CCNode* stars = node->getChildByTag(kStarsTag))
        for (int i = 1; i <= 5; ++i) showIf(stars->getChildByTag(i), i <= cfg->star);
    if (CCSprite* mark = dynamic_cast<CCSprite*>(node->getChildByTag(kMarkTag))) {
        mark->setVisible(cfg->advance_icon > 0);
        if (cfg->advance_icon > 0) setFrame(mark, CardAttributeUnit::getReincarnateLevelSpriteName(cfg->advance_icon));
    }
}

void ReincarnatePage::showSkillInfo(CCNode* panel, const SkillCfg* skill) {
    if (!panel) return;
    CCNode* name = panel->getChildByTag(1);
    CCNode* comment = panel->getChildByTag(2);
    showIf(name, skill != nullptr);
    showIf(comment, skill != nullptr);
    if (!skill) return;
    setText(name, skill->name);
    setText(comment, skill->comment);
}

CCSprite* ReincarnatePage::slotIcon(CCNode* slot) { return childSprite(slot->getChildByTag(kIconHolderTag), kIconTag); }

void ReincarnatePage::showItemMaterial(CCNode* slot, const GameItemCfg* item, int need) {
    if (CCSprite* icon = slotIcon(slot)) {
        icon->setVisible(item != nullptr);
        if (item) {
            showIconFrame(icon, item->star);
            m_imageLoader.loadImage(item->icon_path, icon, true, nullptr, nullptr);
        }
    }
    CCNode* name = slot->getChildByTag(kMaterialNameTag);
    showIf(name, item != nullptr);
    if (item) setText(name, item->name);
    const int held = item ? DataManager::getInstance()->getItemCountByInfoId(item->id) : 0;
    setText(slot->getChildByTag(kMaterialCountTag), ReincarnateRules::countText(text(kCountText), held, need));
}

void ReincarnatePage::showCardMaterial(CCNode* slot, const CardCfg* cfg, int need) {
    if (m_pTarget && m_pTarget->cfg && m_pTarget->cfg->star <= 3) cfg = nullptr;
    const bool shown = cfg && need > 0;
    if (CCSprite* icon = slotIcon(slot)) {
        icon->setVisible(shown);
        if (cfg) {
            showIconFrame(icon, cfg->star);
            m_imageLoader.loadImage(cfg->icon_path, icon, true, nullptr, nullptr);
        }
    }
    CCNode* name = slot->getChildByTag(kMaterialNameTag);
    showIf(name, shown);
    if (cfg) setText(name, cfg->name);
    const int held = cfg && m_pTarget ? ReincarnateRules::copiesHeld(*m_pTarget) : 0;
    CCNode* count = slot->getChildByTag(kMaterialCountTag);
    showIf(count, need > 0);
    if (need >= 0) setText(count, ReincarnateRules::countText(text(kCountText), held, need));
}

int ReincarnatePage::getPropNeed(const CardInfo& card) const { return ReincarnateRules::propNeed(card, m_bGodMode); }

void ReincarnatePage::showTabs(int need, int copies) {
    CCMenuItem* itemTab = m_pMaterialBtn[kTabItemIndexItem];
    CCMenuItem* cardTab = m_pMaterialBtn[kTabItemIndexCard];
    if (need == 0) {
        if (itemTab->isSelected()) itemTab->unselected();
        itemTab->setEnabled(false);
    } else {
        itemTab->setEnabled(true);
    }
    cardTab->setEnabled(copies >= 1);
    if (copies >= 1 && !itemTab->isEnabled()) cardTab->selected();
}

void ReincarnatePage::unselectTab(CCNode* tab) {
    if (CCMenuItem* item = dynamic_cast<CCMenuItem*>(tab)) item->unselected();
}

void ReincarnatePage::onTabItemClick(CCObject* sender) {
    CCMenuItem* tab = dynamic_cast<CCMenuItem*>(sender);
    if (!tab) return;
    const bool knightPage = m_nType == kCardTypeKnight;
    const bool cardTab = tab->getTag() >= kCardTabTagFrom;
    auto unselectLater = [this, tab] {
        tab->runAction(CCSequence::create(CCDelayTime::create(0.01f),
                                          CCCallFuncN::create(this, callfuncN_selector(ReincarnatePage::unselectTab)),
                                          nullptr));
    };
    if (!m_pTarget) {
        showMessageTips(text(knightPage ? 27001 : 27022).c_str());
        unselectLater();
        return;
    }
    // The tabs choose one route: the other one lets go.
    CCMenuItem* other = m_pMaterialBtn[cardTab ? kTabItemIndexItem : kTabItemIndexCard];
    if (cardTab && m_pTarget->cfg && m_pTarget->cfg->star <= 3) {
        showMessageTips(text(knightPage ? 27019 : 27021).c_str());
        unselectLater();
        other->selected();
        return;
    }
    tab->selected();
    other->unselected();
}

void ReincarnatePage::onButtonClicked(CCObject*) {
    ReincarnateRules::Route route = ReincarnateRules::kNoRoute;
    if (m_pMaterialBtn[kTabItemIndexItem]->isSelected())
        route = ReincarnateRules::kItemRoute;
    else if (m_pMaterialBtn[kTabItemIndexCard]->isSelected())
        route = ReincarnateRules::kCardRoute;
    const CardInfo* target = m_pTarget && m_pTarget->cfg ? m_pTarget : nullptr;
    if (target && route == ReincarnateRules::kNoRoute) return;
    const ReincarnateRules::Decision decision = ReincarnateRules::decide(target, m_nType, m_bGodMode, route);
    if (decision.tip) {
        showMessageTips(text(decision.tip).c_str());
        return;
    }
    if (!decision.question) return;
    const std::string count = std::to_string(decision.count);
    const std::string question =
        QorvLanguage::getInstance()->getTextWithStrings(decision.question, {count.c_str(), target->cfg->name.c_str()});
    ConfirmDialog::showOkCancel(question.c_str(), this,
                                route == ReincarnateRules::kItemRoute
                                    ? menu_selector(ReincarnatePage::onConfirmItemRoute)
                                    : menu_selector(ReincarnatePage::onConfirmCardRoute),
                                nullptr);
}

void ReincarnatePage::onConfirmItemRoute(CCObject*) {
    if (!m_pTarget || !m_pTarget->cfg) return;
    const bool equipment = m_pTarget->cfg->card_type != kCardTypeKnight;
    DataManager::Item item =
        DataManager::getInstance()->findItemByInfoId(ReincarnateRules::itemOf(m_bGodMode, m_pTarget->cfg->card_type));
    if (!item) return;
    showLoading();
    if (equipment)
        CardSenders::sendCompound(m_pTarget->id, item->id, {});
    else
        CardSenders::sendReincarnate(m_pTarget->id, {}, item->id);
}

void ReincarnatePage::onConfirmCardRoute(CCObject*) {
    if (!m_pTarget || !m_pTarget->cfg) return;
    const std::vector<uint32_t> copies = ReincarnateRules::copiesToSpend(*m_pTarget);
    showLoading();
    if (m_pTarget->cfg->card_type != kCardTypeKnight)
        CardSenders::sendCompound(m_pTarget->id, 0, copies);
    else
        CardSenders::sendReincarnate(m_pTarget->id, copies, 0);
}

void ReincarnatePage::onBackClicked(CCObject*) { Notification::post<kOpenLineupPage>(); }

void ReincarnatePage::onChangeClicked(CCObject*) {
    Notification::post<kOpenReincarnateCardChooser>(nullptr, cardParameter(m_nType, m_nCardId),
                                                    m_bGodMode ? CCString::create("god") : nullptr);
}

NotificationHandlers<ReincarnatePage> ReincarnatePage::notifications() {
    return {on<kReincarnated>(&ReincarnatePage::onReincarnated), on<kCardsCompounded>(&ReincarnatePage::onReincarnated),
            on<kRefreshShown>(&ReincarnatePage::onRefreshShown)};
}

void ReincarnatePage::onReincarnated(engine::CCInteger* first, engine::CCDictionary* second) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    onReincarnateReply(first, second);
}

void ReincarnatePage::onRefreshShown() {
    CC_SAFE_RELEASE_NULL(m_pTarget);
    CardInfo* card = findCard(m_nType, m_nCardId);
    if (card && card->cfg && card->level < card->cfg->max_level) card = nullptr;
    setCard(card, false);
}

void ReincarnatePage::onReincarnateReply(CCObject* result, CCObject* reply) {
    CCInteger* ret = dynamic_cast<CCInteger*>(result);
    CCDictionary* dictionary = dynamic_cast<CCDictionary*>(reply);
    if (!ret || ret->getValue() != 0 || !dictionary) return;
    CCInteger* targetId = dynamic_cast<CCInteger*>(dictionary->objectForKey("target_card_id"));
    CardInfo* card = targetId ? findCard(m_nType, targetId->getValue()) : nullptr;
    if (!card) return;
    CC_SAFE_RETAIN(card);
    CC_SAFE_RELEASE(m_pTarget);
    m_pTarget = card;
    CCArray* sources = dynamic_cast<CCArray*>(dictionary->objectForKey("source_card_info_id"));
    if (dictionary->objectForKey("source_item_info_id"))
        playOver(m_pMaterals[kTabItemIndexItem]);
    else if (sources && sources->count() > 0)
        playOver(m_pMaterals[kTabItemIndexCard]);
    else
        setCard(m_pTarget, true);
    AudioManager::getInstance()->playMusic(kStrengthenSound);
}

void ReincarnatePage::playOver(CCNode* slot) {
    CCNode* parent = m_pItemAnimation->getParent();
    const CCPoint world = slot->getParent()->convertToWorldSpace(slot->getPosition());
    const CCPoint local = parent ? parent->convertToNodeSpace(world) : world;
    m_pItemAnimation->setPositionX(local.x + slot->getContentSize().width * 0.5f);
    m_pAnimationManager->runAnimationsForSequenceNamed(kItemTimeline);
}

void ReincarnatePage::completedAnimationSequenceNamed(const char* name) {
    if (!name) return;
    const std::string sequence = name;
    if (sequence != kItemTimeline && sequence != kHeroTimeline) return;
    setCard(m_pTarget, true);
    AudioManager::getInstance()->resumeMusic();
}
