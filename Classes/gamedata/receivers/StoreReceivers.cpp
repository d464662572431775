#include "StoreReceivers.h"

#include "ActivityReceivers.h"
#include "ArenaReceivers.h"
#include "BeautyReceivers.h"
#include "BloodBattleReceivers.h"
#include "CardReceivers.h"
#include "ChanceReceivers.h"
#include "ChatReceivers.h"
#include "FriendReceivers.h"
#include "DungeonReceivers.h"
#include "DynamicActivityReceivers.h"
#include "GuardGodnessReceivers.h"
#include "ItemReceivers.h"
#include "LootReceivers.h"
#include "MailReceivers.h"
#include "MonthCardModel.h"
#include "NoticePadReceivers.h"
#include "RankActivityReceivers.h"
#include "RewardReceivers.h"
#include "RoleReceivers.h"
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
    registerBloodBattleReceivers(dispatcher);
    registerWorldBossReceivers(dispatcher);
    registerTurnTableReceivers(dispatcher);
    registerShopReceivers(dispatcher);
    registerServerNoticeReceivers(dispatcher);
    registerNoticePadReceivers(dispatcher);
}
