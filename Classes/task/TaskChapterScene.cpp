#include "TaskChapterScene.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "MapData.h"
#include "MapScene.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "TaskModel.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "com/ZintMenu.h"
#include "com/ZintTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCProgress.h"
#include "tools/CCTableViewAction.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char kSceneName[] = "TaskChapterScene";
const unsigned kTitleText = 11005, kProgressText = 21014, kTaskMapsTitle = 11004;
const int kChapterFinished = 3;
const char kFinishedMark[] = "chapter_mark_already_finished.png";
const char kEnterFrame[] = "chapter_btn_enter.png", kEnterGrayFrame[] = "chapter_btn_enter_gray.png";
const float kMarkScale = 0.8f, kMarkRotation = 30;
const float kCellMove = 0.12f, kCellStagger = 0.05f;

void setLabel(CCNode* parent, int tag, const std::string& text) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(parent ? parent->getChildByTag(tag) : nullptr))
        label->setString(text.c_str());
}

CCSpriteFrame* frameNamed(const char* name) {
    return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

}  // namespace

TaskChapterScene::TaskChapterScene() : BasePage(kSceneName, layoutFile(), {}) {}

CCScene* TaskChapterScene::scene() { return BasePage::scene<TaskChapterScene>(kSceneName); }

TaskChapterScene::~TaskChapterScene() { CC_SAFE_RELEASE(m_pCells); }

bool TaskChapterScene::onLoaded() {
    m_pCells = CCArray::create();
    m_pCells->retain();
    CCNode* root = getRootNode();
    setLabel(root, kTitleTag, QorvLanguage::getInstance()->getText(kTitleText));
    CCNode* backMenu = root->getChildByTag(kBackMenuTag);
    if (CCMenuItem* back = dynamic_cast<CCMenuItem*>(backMenu ? backMenu->getChildByTag(kBackButtonTag) : nullptr))
        back->setTarget(this, menu_selector(TaskChapterScene::onBack));
    CCNode* sizeNode = root->getChildByTag(kCellSizeTag);
    const CCSize cellSize = sizeNode ? sizeNode->getContentSize() : CCSize();
    buildCells(cellSize);
    if (CCNode* frame = root->getChildByTag(kListTag)) buildList(frame, cellSize);
    return true;
}

void TaskChapterScene::buildCells(const CCSize& cellSize) {
    CCInteger* map = dynamic_cast<CCInteger*>(SceneManager::getInstance()->getSceneParam1());
    if (!map) return;
    for (int chapter : TaskModel::getInstance()->getChapterIdsOfMap(map->getValue())) {
        if (CCNode* cell = buildCell(chapter, cellSize)) m_pCells->addObject(cell);
    }
}

CCNode* TaskChapterScene::buildCell(int chapterId, const CCSize& cellSize) {
    const ChapterCfg* row = ConfigDataManager::getInstance()->getChapterCfg(unsigned(chapterId));
    if (!row) return nullptr;
    TaskModel* tasks = TaskModel::getInstance();
    int done = 0, stars = 1;
    bool enterable = false;
    if (tasks->getChapterStatus(chapterId) == kChapterFinished) {
        done = kFullSteps;
        stars = kStarCount;
    } else {
        enterable = tasks->getTaskChildAndDifficulty(tasks->getUnfinishedTaskInChapter(chapterId), done, stars);
    }
    CCNode* cell = createNodeFromCCBI(cellFile(), this);
    if (!cell) return nullptr;
    cell->setAnchorPoint(CCPoint(0.5f, 0.5f));
    cell->setPosition(CCPoint(cellSize.width / 2, cellSize.height / 2));
    setLabel(cell, kNameTag, row->name);
    setLabel(cell, kDescTag, row->desc);
    setLabel(cell, kProgressTitleTag, QorvLanguage::getInstance()->getText(kProgressText));
    if (CCProgress* bar = dynamic_cast<CCProgress*>(cell->getChildByTag(kProgressTag)))
        bar->setProgress(done, kFullSteps, (std::to_string(done * 10) + "%").c_str(), true);
    if (CCNode* starNode = cell->getChildByTag(kStarsTag)) {
        for (int i = 0; i < kStarCount; ++i)
            if (CCNode* star = starNode->getChildByTag(i + 1)) star->setVisible(i < stars);
    }
    CCNode* markPlace = cell->getChildByTag(kMarkTag);
    if (stars > 4 && !enterable && markPlace) {
        if (CCSprite* mark = CCSprite::createWithSpriteFrameName(kFinishedMark)) {
            mark->setPosition(markPlace->getPosition());
            mark->setScale(kMarkScale);
            mark->setRotation(kMarkRotation);
            cell->addChild(mark, 1);
        }
    }
    CCMenuItemImage* enter = CCMenuItemImage::create();
    enter->setNormalSpriteFrame(frameNamed(kEnterFrame));
    enter->setSelectedSpriteFrame(frameNamed(kEnterFrame));
    enter->setDisabledSpriteFrame(frameNamed(kEnterGrayFrame));
    enter->setTarget(this, menu_selector(TaskChapterScene::onEnterChapter));
    enter->setEnabled(enterable);
    enter->setTag(chapterId);
    ZintMenu* menu = ZintMenu::create(enter, nullptr);
    menu->setContentSize(cellSize);
    menu->setAnchorPoint(CCPoint(0.5f, 0.5f));
    menu->setPosition(CCPoint(0, 0));
    if (CCNode* place = cell->getChildByTag(kEnterTag)) enter->setPosition(place->getPosition());
    cell->addChild(menu);
    return cell;
}

void TaskChapterScene::buildList(CCNode* frame, const CCSize& cellSize) {
    ZintTableView* list = ZintTableView::create(kCCScrollViewDirectionVertical, frame->getContentSize(), cellSize,
                                                m_pCells, kCCTableViewFillTopDown);
    if (!list) return;
    list->setAnchorPoint(CCPoint(0, 0));
    list->setPosition(frame->getPosition());
    frame->getParent()->addChild(list);
    list->getTableView()->runAction(CCTableViewAction::create(kCellMove, kCellStagger, CCTableViewAction::kFromRight));
}

void TaskChapterScene::onEnterChapter(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    TaskModel* tasks = TaskModel::getInstance();
    if (const uint32_t task = tasks->getUnfinishedTaskInChapter(button->getTag())) tasks->setCurrentTask(task);
    Notification::post<kOpenTaskPage>(nullptr, CCInteger::create(0));
}

void TaskChapterScene::onBack(CCObject*) {
    MapData* maps = new MapData();
    maps->autorelease();
    maps->notifyId = kOpenChapterPage;
    maps->isDungeon = false;
    maps->titleTextId = int(kTaskMapsTitle);
    MapScene::fillTaskMapData(maps);
    Notification::post<kOpenTaskMapPage>(nullptr, maps);
}
