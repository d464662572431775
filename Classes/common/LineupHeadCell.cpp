#include "LineupHeadCell.h"

#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "KnightInfo.h"
#include "NodeCentre.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "com/ZintMenu.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCLabelTTFLoaderExt.h"

#include <string>

using namespace engine;

namespace {

const char* const kLevelBackground = "avatar_level_bg.png";
const char* const kLockFrame = "home_lock_cell.png";
const char* const kEmptyFrame = "home_head_cell_bg_lineup.png";
const char* const kEmptyLight = "home_head_cell_light.png";
const int kLevelFontSize = 20;

void addKnightHead(CCMenuItemImage* item, KnightInfo* knight, CCAsynImageLoader* loader) {
    CCSprite* head = CCSprite::create();
    head->setPosition(centreOf(item));
    if (CCSprite* background =
            CCSprite::createWithSpriteFrameName(CardAttributeUnit::getSmallCardBgByStar(knight->cfg->star).c_str())) {
        background->setPosition(centreOf(background));
        head->addChild(background, -1, LineupHeadCell::kStarFrameTag);
    }
    if (CCSprite* levelBackground = CCSprite::createWithSpriteFrameName(kLevelBackground)) {
        levelBackground->setAnchorPoint(CCPoint(0, 0));
        levelBackground->setPosition(CCPoint(0, 0));
        const std::string text = "LV " + std::to_string(knight->level);
        CCLabelTTF* level = CCLabelTTF::create(text.c_str(), CCLabelTTFLoaderExt::getDefaultFontName(), kLevelFontSize);
        level->setAnchorPoint(CCPoint(0, 0.5f));
        level->setPosition(CCPoint(0, levelBackground->getContentSize().height / 2));
        levelBackground->addChild(level, 0, 1);
        head->addChild(levelBackground, 1, LineupHeadCell::kLevelTag);
    }
    item->addChild(head, -1, LineupHeadCell::kHeadTag);
    if (loader) loader->loadImage(knight->cfg->icon_path, head, true, nullptr, nullptr);
}

void addCentred(CCMenuItemImage* item, const char* frameName, int tag) {
    if (CCSprite* sprite = CCSprite::createWithSpriteFrameName(frameName)) {
        sprite->setPosition(centreOf(item));
        item->addChild(sprite, -1, tag);
    }
}

}  // namespace

namespace LineupHeadCell {

void append(CCArray* cells, const char* frameName, int tag, const CCSize& stripSize, KnightInfo* knight, bool lock,
            CCAsynImageLoader* loader, CCObject* target, SEL_MenuHandler selector) {
    CCMenuItemImage* item = CCMenuItemImage::create();
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        item->setNormalSpriteFrame(frame);
    if (target) item->setTarget(target, selector);
    item->setAnchorPoint(CCPoint(0, 0));
    item->setPosition(CCPoint(0, 0));
    item->setTag(tag);

    const bool hasKnight = knight && knight->cfg;
    if (hasKnight) {
        addKnightHead(item, knight, loader);
    } else if (lock) {
        addCentred(item, kLockFrame, kHeadTag);
    } else {
        addCentred(item, kEmptyFrame, kHeadTag);
        addCentred(item, kEmptyLight, kLevelTag);
    }

    ZintMenu* menu = ZintMenu::create(item, nullptr);
    menu->setContentSize(item->getContentSize());
    menu->setAnchorPoint(CCPoint(0, 0));
    menu->setPosition(CCPoint(0, (item->getContentSize().height - stripSize.height) / 2));
    menu->setTag(lock ? kLockCellTag : hasKnight ? int(knight->id) : kEmptyCellTag);
    cells->addObject(menu);
}

void blinkEmptySlots(CCArray* cells) {
    for (unsigned i = 0; i < cells->count(); ++i) {
        CCNode* cell = static_cast<CCNode*>(cells->objectAtIndex(i));
        if (cell->getTag() != kEmptyCellTag || !cell->getChildren() || cell->getChildren()->count() == 0) continue;
        CCNode* item = static_cast<CCNode*>(cell->getChildren()->objectAtIndex(0));
        if (CCSprite* light = dynamic_cast<CCSprite*>(item->getChildByTag(kLevelTag))) blinkForever(light);
    }
}

void blinkForever(CCNode* node) {
    node->runAction(
        CCRepeatForever::create(CCSequence::create(CCFadeOut::create(1.0f), CCFadeIn::create(1.0f), nullptr)));
}

}  // namespace LineupHeadCell
