#include "BattleCompare.h"

#include "BattleDataModel.h"
#include "CCDirector.h"
#include "CoreTableRecords.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCSceneBase.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

enum RootChild { kButtons = 1, kUpperPanel = 2, kLowerPanel = 3, kUpperList = 4, kLowerList = 5 };
enum PanelChild { kName = 1, kLevel = 2, kTotal = 3, kCount = 4 };
const int kCloseButton = 2;
const int kLineupButton = 1;
const int kFrame = 1, kIcons = 2, kSeparator = 10;
const int kFrameName = 1, kFrameValue = 2, kUpperMark = 3, kLowerMark = 4;
const int kRemovalBuff = 4;

void setText(CCNode* parent, int tag, const std::string& text) {
    if (CCLabelTTF* label = parent ? dynamic_cast<CCLabelTTF*>(parent->getChildByTag(tag)) : nullptr)
        label->setString(text.c_str());
}

void showChild(CCNode* parent, int tag, bool visible) {
    if (CCNode* child = parent ? parent->getChildByTag(tag) : nullptr) child->setVisible(visible);
}

void showIcon(CCNode* icons, int tag, bool condition, const char* frameName) {
    CCSprite* icon = icons ? dynamic_cast<CCSprite*>(icons->getChildByTag(tag)) : nullptr;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (icon && condition && frame) icon->setDisplayFrame(frame);
}

bool hasSkill(const BattleHeroInfo& hero, int targetType) {
    for (const SkillCfg* skill : hero.skills)
        if (skill && skill->target_type == targetType) return true;
    return false;
}

bool hasCritBuff(const BattleHeroInfo& hero) {
    for (const EquipBuffCfg* buff : hero.equipBuffs)
        if (buff && buff->type_1 != kRemovalBuff) return true;
    return false;
}

// A buff without a table row counts as a removal of negative effects.
bool hasRemovalBuff(const BattleHeroInfo& hero) {
    for (const EquipBuffCfg* buff : hero.equipBuffs)
        if (!buff || buff->type_1 == kRemovalBuff) return true;
    return false;
}

}  // namespace

BattleCompare::BattleCompare() : BasePage("BattleCompare", layoutFile(), {}) {}

CCScene* BattleCompare::scene() {
    BattleCompare* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create("BattleCompare");
    scene->addChild(page, 10, 1);
    return scene;
}

BattleCompare::~BattleCompare() { CC_SAFE_RELEASE(m_pImageLoader); }

CCNode* BattleCompare::getPanel(bool upper) const {
    return getRootNode() ? getRootNode()->getChildByTag(upper ? kUpperPanel : kLowerPanel) : nullptr;
}

bool BattleCompare::onLoaded() {
    m_pImageLoader = new CCAsynImageLoader();
    m_pButtons = dynamic_cast<CCMenu*>(getRootNode()->getChildByTag(kButtons));
    for (int tag : {kLineupButton, kCloseButton}) {
        CCMenuItem* item = m_pButtons ? dynamic_cast<CCMenuItem*>(m_pButtons->getChildByTag(tag)) : nullptr;
        if (item) item->setTarget(this, menu_selector(BattleCompare::onButton));
    }
    BattleDataModel* model = BattleDataModel::getInstance();
    const bool ownBelow = model->getOwn().attack < 1;
    fillPanel(true, ownBelow ? model->getOpponent() : model->getOwn(),
              ownBelow ? model->getOpponentHeroes() : model->getOwnHeroes());
    fillPanel(false, ownBelow ? model->getOwn() : model->getOpponent(),
              ownBelow ? model->getOwnHeroes() : model->getOpponentHeroes());
    return true;
}

void BattleCompare::fillPanel(bool upper, const BattleSideInfo& side, const std::vector<BattleHeroInfo>& heroes) {
    CCNode* panel = getPanel(upper);
    setText(panel, kName, side.name);
    setText(panel, kLevel, std::to_string(side.level));
    setText(panel, kTotal, std::to_string(upper ? side.attack : side.defend));
    setText(panel, kCount, std::to_string(heroes.size()));
    CCArray* cells = CCArray::create();
    for (size_t i = 0; i < heroes.size(); ++i) {
        CCNode* cell = makeHeroCell(heroes[i], upper, i + 1 == heroes.size());
        if (!cell) break;
        cells->addObject(cell);
    }
    CCNode* list = getRootNode()->getChildByTag(upper ? kUpperList : kLowerList);
    if (!list) return;
    CCTableView* table = CCTableView::create(this, list->getContentSize());
    table->setDirection(kCCScrollViewDirectionVertical);
    table->setDelegate(this);
    table->setVerticalFillOrder(kCCTableViewFillTopDown);
    table->setUserObject(cells);
    list->addChild(table);
    (upper ? m_pUpperTable : m_pLowerTable) = table;
    table->reloadData();
}

CCNode* BattleCompare::makeHeroCell(const BattleHeroInfo& hero, bool upper, bool last) {
    CCNode* cell = createNodeFromCCBI(cellFile(), this);
    if (!cell) return nullptr;
    m_cellSize = cell->getContentSize();
    CCSprite* frame = dynamic_cast<CCSprite*>(cell->getChildByTag(kFrame));
    if (hero.heroCfg && frame) {
        showChild(frame, kUpperMark, upper);
        showChild(frame, kLowerMark, !upper);
        CCSprite* picture = CCSprite::create();
        picture->setPosition(CCPoint(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
        frame->addChild(picture, -1);
        m_pImageLoader->loadImage(hero.heroCfg->icon_path, picture, nullptr, nullptr);
        setText(frame, kFrameName, hero.heroCfg->name);
        setText(frame, kFrameValue, std::to_string(upper ? hero.attack : hero.defend));
    }
    CCNode* icons = cell->getChildByTag(kIcons);
    showIcon(icons, 1, hasSkill(hero, 1), "icon_skill_positive.png");
    showIcon(icons, 2, hasCritBuff(hero), "icon_skill_crit.png");
    showIcon(icons, 3, hasSkill(hero, 2), "icon_skill_negative.png");
    showIcon(icons, 4, hasRemovalBuff(hero), "icon_skill_remove_negative.png");
    showChild(cell, kSeparator, !last);
    return cell;
}

CCSize BattleCompare::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int BattleCompare::numberOfCellsInTableView(CCTableView* table) {
    CCArray* cells = dynamic_cast<CCArray*>(table->getUserObject());
    return cells ? cells->count() : 1;
}

CCTableViewCell* BattleCompare::tableCellAtIndex(CCTableView* table, unsigned int index) {
    CCTableViewCell* cell = table->dequeueCell();
    if (cell) {
        cell->removeAllChildrenWithCleanup(false);
    } else {
        cell = new CCTableViewCell();
        cell->autorelease();
    }
    CCArray* cells = dynamic_cast<CCArray*>(table->getUserObject());
    CCNode* hero = cells && index < cells->count() ? static_cast<CCNode*>(cells->objectAtIndex(index)) : nullptr;
    if (hero) {
        hero->removeFromParentAndCleanup(false);
        hero->setPosition(CCPoint(0, 0));
        cell->addChild(hero);
    }
    cell->setIdx(index);
    return cell;
}

void BattleCompare::onEnter() {
    BasePage::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void BattleCompare::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    BasePage::onExit();
}

bool BattleCompare::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    m_buttonsTookTouch = m_pButtons && m_pButtons->ccTouchBegan(touch, event);
    for (CCTableView* table : {m_pUpperTable, m_pLowerTable})
        if (table) table->ccTouchBegan(touch, event);
    return true;
}

void BattleCompare::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    for (CCTableView* table : {m_pUpperTable, m_pLowerTable})
        if (table) table->ccTouchMoved(touch, event);
    if (m_buttonsTookTouch) m_pButtons->ccTouchMoved(touch, event);
}

void BattleCompare::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    for (CCTableView* table : {m_pUpperTable, m_pLowerTable})
        if (table) table->ccTouchEnded(touch, event);
    const bool pressed = m_buttonsTookTouch;
    m_buttonsTookTouch = false;
    if (pressed) m_pButtons->ccTouchEnded(touch, event);
}

void BattleCompare::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
    for (CCTableView* table : {m_pUpperTable, m_pLowerTable})
        if (table) table->ccTouchCancelled(touch, event);
    if (m_buttonsTookTouch) m_pButtons->ccTouchCancelled(touch, event);
    m_buttonsTookTouch = false;
}

void BattleCompare::onButton(CCObject* sender) {
    CCNode* item = dynamic_cast<CCNode*>(sender);
    if (!item) return;
    if (item->getTag() == kLineupButton) {
        Notification::post<kOpenLineupPage>();
        return;
    }
    retain();
    close();
    autorelease();
}
