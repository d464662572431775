#include "GameDataReset.h"

#include "ActivityDataManager.h"
#include "BloodBattleDataManager.h"
#include "ChatModel.h"
#include "DataManager.h"
#include "DrawCardModel.h"
#include "DungeonManager.h"
#include "GuideManager.h"
#include "HandBookDataManager.h"
#include "LoginHandler.h"
#include "LootDataManager.h"
#include "MessageDispatcher.h"
#include "MonthCardModel.h"
#include "NoticeDataManager.h"
#include "RankDataManager.h"
#include "RoleMoneyTreeDataManager.h"
#include "SeptBattleDataManager.h"
#include "SeptBossBattleDataManager.h"
#include "SeptDataManager.h"
#include "SeptEventDataManager.h"
#include "SeptListDataManager.h"
#include "SeptSlotManager.h"
#include "SeptTaskDataManager.h"
#include "SlotInfoList.h"
#include "TaskModel.h"
#include "WorldBossManager.h"
#include "base/net/NetManager.h"

void resetGameData() {
    NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
    LoginHandler::getInstance()->stopKeepAlive();
    DataManager::destroyInstance();
    GuideManager::getInstance()->setInitialized(false);
    TaskModel::destroyInstance();
    ChatModel::destroyInstance();
    SlotInfoList::destroyInstance();
    NoticeDataManager::getInstance()->reset();
    HandBookDataManager::getInstance()->clearCollectedIds();
    RoleMoneyTreeDataManager::getInstance()->clear();
    qorv::DungeonManager::getInstance()->reset();
    ActivityDataManager::getInstance()->reset();
    MonthCardModel::getInstance()->reset();
    DrawCardModel::getInstance()->reset();
    LootDataManager::getInstance()->reset();
    RankDataManager::getInstance()->reset();
    BloodBattleDataManager::getInstance()->reset();
    SeptDataManager::getInstance()->reset();
    SeptEventDataManager::getInstance()->clearEvents();  // the event window stays
    SeptListDataManager::getInstance()->clear();
    SeptTaskDataManager::getInstance()->reset();
    SeptBossBattleDataManager::getInstance()->clear();
    WorldBossManager::getInstance()->clear();
    SeptBattleDataManager::getInstance()->reset();
    SeptSlotManager::getInstance()->clear();
}
