#include "StrengthenAnimPage.h"

#include "CallbackTable.h"
#include <cstdio>

#include "AudioManager.h"
#include "CardAttributeUnit.h"
#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "OldCardInfo.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "CCDirector.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCJumpBy.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "com/ZintProgress.h"
#include "label_nodes/CCLabelTTF.h"
#include "misc_nodes/CCProgressTimer.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;
using namespace engine::extension;

namespace {

const int kStrengthenSound = 12;
const int kTargetPicture = 10;
const int kTitleNode = 11;
const int kBarNode = 12;
const int kBouncer = 13;
const int kTurner = 190;
const int kLightTag = 1000;
const char* kLightImage = "mainresource/fight_result_dialog_angle.png";

CCNode* child(CCNode* node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }

void setText(CCNode* node, const std::string& text) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(node)) label->setString(text.c_str());
}

void setFrame(CCNode* node, const std::string& frameName) {
    CCSprite* sprite = dynamic_cast<CCSprite*>(node);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

int intOf(CCObject* object) {
    CCString* text = dynamic_cast<CCString*>(object);
    return text ? text->intValue() : -1;
}

// The left edge of `node` 10 points left of the right edge of `after`.
void placeAfter(CCNode* node, CCNode* after) {
    const float right = after->getPositionX() - after->getContentSize().width * after->getAnchorPoint().x +
                        after->getContentSize().width;
    node->setPositionX(right + node->getContentSize().width * node->getAnchorPoint().x - 10);
}

}  // namespace

constexpr int StrengthenAnimPage::kMaterialSlotTags[];

StrengthenAnimPage::~StrengthenAnimPage() {
    CC_SAFE_RELEASE(m_pAnimationManager);
    m_imageLoader.cancelAll();
}

StrengthenAnimPage* StrengthenAnimPage::create() { return ListPageSupport::create<StrengthenAnimPage>(); }

CCScene* StrengthenAnimPage::scene() { return ListPageSupport::scene<StrengthenAnimPage>("StrengthenAnimPage"); }

std::string StrengthenAnimPage::attributeRowText(unsigned textId, const std::string& oldText) {
    char text[256];
    std::snprintf(text, sizeof text, "%s%s", QorvLanguage::getInstance()->getText(textId).c_str(), oldText.c_str());
    return text;
}

StrengthenAnimPage::StrengthenAnimPage()
    : BasePage("StrengthenAnimPage", layoutFile(), {},
               CallbackTable<StrengthenAnimPage>(
                   {}, {}, {{"playStrengthenMusic", &StrengthenAnimPage::playStrengthenMusic}})) {}

CCNode* StrengthenAnimPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, &m_pAnimationManager);
}

bool StrengthenAnimPage::onLoaded() {
    SceneManager* scenes = SceneManager::getInstance();
    setupWithResult(dynamic_cast<CCDictionary*>(scenes->getSceneParam1()),
                    dynamic_cast<OldCardInfo*>(scenes->getSceneParam2()));
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed("start");
    setTouchEnabled(true);
    m_pLightSprite = dynamic_cast<CCSprite*>(child(child(getRootNode(), kTitleNode), kLightTag));
    if (m_pLightSprite) m_imageLoader.loadImage(kLightImage, m_pLightSprite, true, nullptr, nullptr);
    return true;
}

void StrengthenAnimPage::setupWithResult(CCDictionary* result, OldCardInfo* old) {
    if (!getRootNode() || !result || !old) return;
    const int type = intOf(result->objectForKey("target_card_type"));
    const int id = intOf(result->objectForKey("target_card_id"));
    DataManager* cards = DataManager::getInstance();
    m_pCardInfo = id < 0      ? nullptr
                  : type == 0 ? static_cast<const CardInfo*>(cards->findKnightById(static_cast<uint32_t>(id)))
                              : static_cast<const CardInfo*>(cards->findEquipmentById(static_cast<uint32_t>(id)));
    if (!m_pCardInfo || !m_pCardInfo->cfg) {
        m_pCardInfo = nullptr;
        return;
    }
    showCardPicture(child(getRootNode(), kTargetPicture), *m_pCardInfo->cfg);
    setText(child(child(child(getRootNode(), kTitleNode), kTitleNode), 1), m_pCardInfo->cfg->name);
    m_nOldLevel = old->level;
    m_nNewLevel = m_pCardInfo->level;
    const CardInfo* card = m_pCardInfo;
    m_steps = std::make_unique<StrengthenBarSteps>(old->level, old->exp, card->level, card->exp,
                                                   [card](int level) { return card->getLevelUpExpAt(level); });
    if (CCNode* holder = child(child(getRootNode(), kBarNode), 1)) {
        m_pProgress = dynamic_cast<ZintProgress*>(holder->getChildByTag(1));
        if (!m_pProgress && (m_pProgress = ZintProgress::create(progressFile(), false))) {
            m_pProgress->setLabelVisible(false);
            const CCSize size = holder->getContentSize();
            m_pProgress->setPosition(CCPoint(size.width / 2, size.height / 2));
            holder->addChild(m_pProgress, holder->getZOrder(), 1);
        }
        if (m_pProgress) {
            m_pProgress->setAnimated(false);
            m_pProgress->setCompletionCallback(
                static_cast<SEL_ZintProgressCompleted>(&StrengthenAnimPage::onProgressDone), this);
            m_pProgress->setProgress(old->exp, m_steps->need(old->level), "");
        }
    }
    setLevelLabel(old->level);
    showAttributes(*old);
    showMaterials(dynamic_cast<CCArray*>(result->objectForKey("source_card_info_id")), type == 0);
}

void StrengthenAnimPage::showAttributes(const OldCardInfo& old) {
    CCNode* rows = child(getRootNode(), kBarNode);
    if (!rows) return;
    if (const KnightInfo* knight = dynamic_cast<const KnightInfo*>(m_pCardInfo)) {
        setFrame(child(child(rows, 11), 1), "icon_40_attack_min.png");
        const int olds[] = {old.minAttack, old.maxAttack, old.minDefend, old.maxDefend};
        const int news[] = {knight->getMinAttack(), knight->getMaxAttack(), knight->getMinDefend(),
                            knight->getMaxDefend()};
        for (int i = 0; i < 4; ++i) {
            CCNode* row = child(rows, 11 + i);
            if (!row) continue;
            setAttributeRow(row, static_cast<unsigned>(200037 + i), std::to_string(olds[i]), std::to_string(news[i]));
            row->setVisible(true);
        }
        return;
    }
    const EquipmentInfo* equipment = dynamic_cast<const EquipmentInfo*>(m_pCardInfo);
    if (!equipment) return;
    const int valueType = equipment->getValueType();
    const std::string icon = CardAttributeUnit::getEquipAttributeIconNameByType(valueType);
    if (!icon.empty()) setFrame(child(child(rows, 11), 1), icon);
    const int type = equipment->cfg->card_type;
    const bool texts = type == 3 || type == 4;
    if (CCNode* row = child(rows, 11))
        setAttributeRow(row, static_cast<unsigned>(200020 + valueType),
                        texts ? old.valueText : std::to_string(old.value),
                        texts ? equipment->getValueString() : std::to_string(equipment->getValue()));
    for (int tag = 12; tag <= 14; ++tag)
        if (CCNode* row = child(rows, tag)) row->setVisible(false);
}

void StrengthenAnimPage::showMaterials(CCArray* infoIds, bool knight) {
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    int filled = 0;
    for (unsigned i = 0; infoIds && i < infoIds->count() && filled < kMaterialSlots; ++i) {
        const int id = intOf(infoIds->objectAtIndex(i));
        const CardCfg* cfg = id < 0   ? nullptr
                             : knight ? static_cast<const CardCfg*>(tables->getHeroCfg(static_cast<unsigned>(id)))
                                      : static_cast<const CardCfg*>(tables->getEquipmentCfg(static_cast<unsigned>(id)));
        if (!cfg) continue;
        if (CCNode* slot = child(getRootNode(), kMaterialSlotTags[filled])) {
            slot->setVisible(true);
            showCardPicture(slot, *cfg);
        }
        ++filled;
    }
    for (int n = filled; n < kMaterialSlots; ++n)
        if (CCNode* slot = child(getRootNode(), kMaterialSlotTags[n])) slot->setVisible(false);
}

void StrengthenAnimPage::setAttributeRow(CCNode* row, unsigned textId, const std::string& oldText,
                                         const std::string& newText) {
    CCNode* name = child(row, 2);
    CCNode* arrow = child(row, 3);
    CCNode* value = child(row, 4);
    if (!name || !arrow || !value) return;
    setText(name, attributeRowText(textId, oldText));
    placeAfter(arrow, name);
    setText(value, newText);
    placeAfter(value, arrow);
}

void StrengthenAnimPage::showCardPicture(CCNode* node, const CardCfg& cfg) {
    if (!node) return;
    if (CCNode* frame = child(node, 1)) {
        frame->setZOrder(-1);
        setFrame(frame, CardAttributeUnit::getMiddleCardBgByStar(cfg.star));
        CCSprite* image = dynamic_cast<CCSprite*>(frame->getChildByTag(1));
        if (!image) {
            image = CCSprite::create();
            const CCSize size = frame->getContentSize();
            image->setPosition(CCPoint(size.width / 2, size.height / 2));
            frame->addChild(image, 0, 1);
        }
        m_imageLoader.loadImage(cfg.other1_path, image, true, nullptr, nullptr);
    }
    setText(child(node, 3), cfg.name);
    if (CCNode* stars = child(node, 2)) {
        stars->setZOrder(-1);
        for (int i = 1; i <= 5; ++i)
            if (CCNode* star = stars->getChildByTag(i)) star->setVisible(i <= cfg.star);
    }
}

void StrengthenAnimPage::setLevelLabel(int level) {
    setText(child(child(getRootNode(), kBarNode), 2), std::to_string(level));
}

void StrengthenAnimPage::startJumping() {
    if (CCNode* bouncer = child(getRootNode(), kBouncer))
        bouncer->runAction(CCRepeatForever::create(CCJumpBy::create(2, CCPoint(0, 0), 10, 4)));
}

void StrengthenAnimPage::completedAnimationSequenceNamed(const char* name) {
    const std::string sequence = name ? name : "";
    if (sequence.rfind("success-", 0) == 0) {
        m_bResultShown = true;
        return;
    }
    if (sequence != "start") return;
    for (int tag : kMaterialSlotTags)
        if (CCNode* slot = child(getRootNode(), tag)) slot->setVisible(false);
    if (CCSprite* turner = dynamic_cast<CCSprite*>(child(getRootNode(), kTurner))) {
        turner->setVisible(true);
        turner->setOpacity(0);
        turner->runAction(CCRepeatForever::create(static_cast<CCActionInterval*>(
            CCSequence::create(CCSpawn::create(CCRotateBy::create(1, 45), CCFadeIn::create(1), nullptr),
                               CCSpawn::create(CCRotateBy::create(1, 45), CCFadeOut::create(1), nullptr), nullptr))));
    }
    startJumping();
    if (m_pCardInfo) {
        CCNode* title = child(child(getRootNode(), kTitleNode), kTitleNode);
        const bool atTop = m_pCardInfo->level >= m_pCardInfo->cfg->max_level;
        if (CCNode* more = child(title, 21)) more->setVisible(!atTop);
        if (CCNode* top = child(title, 22)) top->setVisible(atTop && m_pCardInfo->cfg->card_type == kCardTypeKnight);
    }
    m_bAnimating = true;
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    stepProgress();
}

void StrengthenAnimPage::stepProgress() {
    if (!m_pProgress || !m_pCardInfo || !m_steps) {
        playResult();
        return;
    }
    const std::optional<StrengthenBarSteps::Run> run = m_steps->next();
    if (!run) {
        playResult();
        return;
    }
    if (m_pProgress->getProgressTimer()) m_pProgress->getProgressTimer()->setPercentage(run->startPercent);
    m_pProgress->setAnimated(true);
    m_pProgress->setProgress(run->value, run->need, "");
}

void StrengthenAnimPage::onProgressDone(ZintProgress*) {
    if (!m_bAnimating || !m_steps) return;
    setLevelLabel(m_steps->shownLevel());
    if (m_steps->done())
        playResult();
    else
        stepProgress();
}

void StrengthenAnimPage::playResult() {
    m_bAnimating = false;
    if (m_pCardInfo) {
        m_resultTimeline = StrengthenBarSteps::resultTimeline(m_pCardInfo->cfg->card_type == kCardTypeKnight,
                                                              m_nOldLevel, m_nNewLevel, m_pCardInfo->cfg->max_level);
        if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(m_resultTimeline.c_str());
    }
    startJumping();
}

bool StrengthenAnimPage::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void StrengthenAnimPage::ccTouchEnded(CCTouch*, CCEvent*) {
    if (m_bAnimating) {
        if (m_pProgress && m_steps) {
            setLevelLabel(m_nNewLevel);
            m_pProgress->setAnimated(false);
            if (m_pProgress->getProgressTimer()) m_pProgress->getProgressTimer()->stopAllActions();
            m_pProgress->setProgress(m_pCardInfo->exp, m_steps->need(m_nNewLevel), "");
        }
        playResult();
    } else if (m_bResultShown) {
        Notification::post<kCloseStrengthenAnimation>(this);
    }
}

void StrengthenAnimPage::playStrengthenMusic(CCNode*) { AudioManager::getInstance()->playMusic(kStrengthenSound); }

void StrengthenAnimPage::onEnter() {
    BasePage::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
    AudioManager::getInstance()->pauseMusic();
}

void StrengthenAnimPage::onExit() {
    BasePage::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
    Notification::post<kStrengthenAnimationLeft>();
    AudioManager::getInstance()->resumeMusic();
}
