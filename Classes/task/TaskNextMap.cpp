#include "TaskNextMap.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "TaskModel.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "touch_dispatcher/CCTouchDispatcher.h"
#include "CCDirector.h"

using namespace engine;

namespace {

const char kSceneName[] = "TaskNextMap";
const char kSheet[] = "ui_levelup.plist";

}  // namespace

CCScene* TaskNextMap::scene() {
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    if (TaskNextMap* page = create())
        scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

TaskNextMap::TaskNextMap() : BasePage(kSceneName, layoutFile(), {}) {}

TaskNextMap::~TaskNextMap() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

bool TaskNextMap::onLoaded() {
    const TaskCfg* row = ConfigDataManager::getInstance()->getTaskCfg(TaskModel::getInstance()->getCurrentTaskId());
    if (!row) return false;
    CCNode* frame = getRootNode()->getChildByTag(kPictureFrameTag);
    CCNode* old = frame ? frame->getChildByTag(kPictureTag) : nullptr;
    if (CCSprite* picture = old ? CCSprite::create(row->map_path.c_str()) : nullptr) {
        picture->setPosition(old->getPosition());
        picture->setAnchorPoint(old->getAnchorPoint());
        frame->removeChild(old, true);
        frame->addChild(picture, 0, kPictureTag);
    }
    return true;
}

void TaskNextMap::onEnter() {
    BasePage::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void TaskNextMap::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    BasePage::onExit();
}

void TaskNextMap::ccTouchEnded(CCTouch*, CCEvent*) { Notification::post<kOpenTaskPage>(nullptr, CCInteger::create(0)); }
