#include "CardBlockView.h"

#include <cstdio>

#include "CardAttributeUnit.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCProgress.h"

using namespace engine;

namespace {

const int kEquipmentValueString = 2;
const int kLastCardKind = 4;

void setText(CCLabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

void setShown(CCNode* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The child sprite under the tag, made at the node's centre when missing.
CCSprite* pictureSprite(CCNode* node, int tag) {
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(node->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    const CCSize size = node->getContentSize();
    sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    node->addChild(sprite, node->getZOrder(), tag);
    return sprite;
}

}  // namespace

void CardBlockView::setFrame(CCSprite* sprite, const std::string& frameName) {
    if (!sprite || frameName.empty()) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        sprite->setDisplayFrame(frame);
}

std::string CardBlockView::scaledRange(int low, int high, float coefficient) {
    const float factor = coefficient + 1000.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%d-%d", static_cast<int>(low * factor / 1000.0f),
                  static_cast<int>(high * factor / 1000.0f));
    return text;
}

std::string CardBlockView::initialAttackText(const HeroCfg& hero) {
    return scaledRange(hero.init_min_attack, hero.init_max_attack, hero.coefficient);
}

std::string CardBlockView::initialDefendText(const HeroCfg& hero) {
    return scaledRange(hero.init_min_defend, hero.init_max_defend, hero.coefficient);
}

std::string CardBlockView::equipmentValueText(int valueType, int value) {
    return valueType >= 1 && valueType <= kEquipmentValueString
               ? CardAttributeUnit::getEquipmentValueString(valueType, value)
               : CardAttributeUnit::getEquipmentValueComment(valueType, value);
}

void CardBlockView::showStars(CCNode* starNode, int star) {
    if (!starNode) return;
    for (int tag = 1; tag <= 5; ++tag)
        if (CCNode* mark = starNode->getChildByTag(tag)) mark->setVisible(tag <= star);
}

void CardBlockView::showPicture(CCNode* avatarNode, int star, const std::string& picture, CCAsynImageLoader* loader) {
    if (!avatarNode || !loader) return;
    loader->loadImage(CardAttributeUnit::getCardBgByStar(star), pictureSprite(avatarNode, kFrameTag), true, nullptr,
                      nullptr);
    loader->loadImage(picture, pictureSprite(avatarNode, kPictureTag), true, nullptr, nullptr);
}

void CardBlockView::showValue(const CardBlockMembers& members, int valueType, int value) {
    setShown(members.defenseIcon, false);
    setShown(members.defenseValue, false);
    setFrame(members.attackIcon, CardAttributeUnit::getEquipAttributeIconNameByType(valueType));
    setText(members.attackValue, equipmentValueText(valueType, value));
}

void CardBlockView::showCardCfg(const CardBlockMembers& members, const CardCfg* cfg, CCAsynImageLoader* loader) {
    if (!cfg) return;
    showPicture(members.avatarNode, cfg->star, cfg->pic_path, loader);
    if (members.expProgress) members.expProgress->setProgress(0, cfg->init_exp, nullptr, true);
    setText(members.level, "1");
    if (const HeroCfg* hero = cfg->card_type == kCardTypeKnight ? dynamic_cast<const HeroCfg*>(cfg) : nullptr) {
        setShown(members.defenseIcon, true);
        setShown(members.defenseValue, true);
        setText(members.defenseValue, initialDefendText(*hero));
        setFrame(members.attackIcon, "icon_attr_attack.png");
        setText(members.attackValue, initialAttackText(*hero));
    } else if (const EquipmentCfg* equipment = dynamic_cast<const EquipmentCfg*>(cfg)) {
        showValue(members, equipment->value_type, equipment->value);
    } else if (const SkillCfg* skill = dynamic_cast<const SkillCfg*>(cfg)) {
        // Skill rows keep the value type and value in the places of target type and faction.
        showValue(members, skill->target_type, skill->target_faction);
    }
    showStars(members.starNode, cfg->star);
    setFrame(members.faction, CardAttributeUnit::getFactionBigSpriteName(cfg));
    if (members.recarnateLevel) {
        const std::string mark = cfg->card_type >= 0 && cfg->card_type <= kLastCardKind
                                     ? CardAttributeUnit::getReincarnateLevelBigSpriteName(cfg->advance_icon)
                                     : "";
        members.recarnateLevel->setVisible(!mark.empty());
        setFrame(members.recarnateLevel, mark);
    }
    setText(members.name, cfg->name);
    setText(members.desc, cfg->comment);
}

void CardBlockView::showCardState(const CardBlockMembers& members, const CardInfo* card) {
    if (!card || !card->cfg) return;
    if (members.expProgress) {
        if (card->level >= card->cfg->max_level)
            members.expProgress->setProgress(100, 100, nullptr, false);
        else
            members.expProgress->setProgress(card->exp, card->getLevelUpExp(), nullptr, true);
    }
    setText(members.level, std::to_string(card->level));
    if (const KnightInfo* knight = dynamic_cast<const KnightInfo*>(card)) {
        setShown(members.defenseValue, true);
        setText(members.defenseValue, knight->getDefendRangeText());
        setText(members.attackValue, knight->getAttackRangeText());
    } else if (const EquipmentInfo* equipment = dynamic_cast<const EquipmentInfo*>(card)) {
        setShown(members.defenseValue, false);
        setText(members.attackValue, equipmentValueText(equipment->getValueType(), equipment->getValue()));
    }
}
