#include "StoreReceivers.h"

#include "ActivityReceivers.h"
#include "ArenaReceivers.h"
#include "BeautyReceivers.h"
#include "BloodBattleReceivers.h"
#include "CardReceivers.h"
#include "ChanceReceivers.h"
#include "ChatReceivers.h"
#include "FriendReceivers.h"
#include "DrawCardReceivers.h"
#include "DungeonReceivers.h"
#include "DynamicActivityReceivers.h"
#include "GuardGodnessReceivers.h"
#include "HandbookReceivers.h"
#include "ItemReceivers.h"
#include "LootReceivers.h"
#include "MonthCardReceivers.h"
#include "MailReceivers.h"
#include "MoneyTreeReceivers.h"
#include "NoticePadReceivers.h"
#include "NoticeReceivers.h"
#include "RankActivityReceivers.h"
#include "RewardReceivers.h"
#include "RoleReceivers.h"
#include "SeptReceivers.h"
#include "SeptWarReceivers.h"
#include "ServerNoticeReceivers.h"
#include "TaskReceivers.h"
#include "TurnTableReceivers.h"
#include "VipReceivers.h"
#include "WorldBossReceivers.h"
#include "ShopReceivers.h"

void registerStoreReceivers(MessageDispatcher& dispatcher) {
    registerRoleReceivers(dispatcher);
    registerCardReceivers(dispatcher);
    registerItemReceivers(dispatcher);
    registerLootReceivers(dispatcher);
    registerActivityReceivers(dispatcher);
    registerBeautyReceivers(dispatcher);
    registerArenaReceivers(dispatcher);
    registerNoticeReceivers(dispatcher);
    registerChatReceivers(dispatcher);
    registerFriendReceivers(dispatcher);
    registerDungeonReceivers(dispatcher);
    registerTaskReceivers(dispatcher);
    registerMailReceivers(dispatcher);
    registerMonthCardReceivers(dispatcher);
    registerVipReceivers(dispatcher);
    registerRewardReceivers(dispatcher);
    registerChanceReceivers(dispatcher);
    registerDynamicActivityReceivers(dispatcher);
    registerRankActivityReceivers(dispatcher);
    registerGuardGodnessReceivers(dispatcher);
    registerSeptReceivers(dispatcher);
    registerBloodBattleReceivers(dispatcher);
    registerWorldBossReceivers(dispatcher);
    registerMoneyTreeReceivers(dispatcher);
    registerTurnTableReceivers(dispatcher);
    registerHandbookReceivers(dispatcher);
    registerDrawCardReceivers(dispatcher);
    registerSeptWarReceivers(dispatcher);
    registerShopReceivers(dispatcher);
    registerServerNoticeReceivers(dispatcher);
    registerNoticePadReceivers(dispatcher);
}
