#include "CardListRows.h"

#include "CardAttributeUnit.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "QorvLanguage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {

const int kBookType = 4;

CCSprite* childSprite(CCNode* parent, int tag, int zOrder) {
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    parent->addChild(sprite, zOrder, tag);
    return sprite;
}

}  // namespace

CCSprite* CardListRows::showAvatar(CCNode* holder, const CardCfg& cfg, CCAsynImageLoader* loader, int iconTag,
                                   int frameTag, int iconZ) {
    const bool fresh = holder->getChildByTag(iconTag) == nullptr;
    CCSprite* icon = childSprite(holder, iconTag, iconZ);
    if (fresh) {
        const CCSize size = holder->getContentSize();
        icon->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    CCSprite* frame = childSprite(icon, frameTag, -1);
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(cfg.star);
    if (CCSpriteFrame* starFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str())) {
        frame->setDisplayFrame(starFrame);
        const CCSize size = frame->getContentSize();
        frame->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    if (loader) loader->loadImage(cfg.icon_path, icon, true, nullptr, nullptr);
    return icon;
}

bool CardListRows::isExchangeable(const CardInfo& card, bool inLineup) {
    return card.cfg && card.cfg->card_type != kBookType && (card.cfg->star == 3 || card.cfg->star == 4) && !inLineup;
}

std::string CardListRows::exchangeMessage(const CardInfo& card) {
    if (!card.cfg) return "";
    QorvLanguage* language = QorvLanguage::getInstance();
    const std::string stars = std::to_string(card.cfg->star + 1);
    std::string kind;
    if (card.cfg->card_type == kCardTypeKnight) {
        static const unsigned kFactionTexts[] = {31009, 31008, 31010, 31011};
        const int faction = static_cast<const HeroCfg*>(card.cfg)->faction;
        if (faction >= 1 && faction <= 4) kind = language->getText(kFactionTexts[faction - 1]);
    } else {
        static const unsigned kKindTexts[] = {10080, 10081, 10059, 10082};
        const int type = card.cfg->card_type;
        if (type >= 1 && type <= 4) kind = language->getText(kKindTexts[type - 1]);
    }
    return language->getTextWithStrings(card.level < 10 ? 31005 : 31004, {stars.c_str(), kind.c_str()});
}
