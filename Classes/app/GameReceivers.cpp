#include "GameReceivers.h"

#include "ActivityReceivers.h"
#include "ArenaReceivers.h"
#include "BeautyReceivers.h"
#include "BloodBattleReceivers.h"
#include "CardReceivers.h"
#include "ChanceReceivers.h"
#include "ChatReceivers.h"
#include "FriendReceivers.h"
#include "DailyLiveReceivers.h"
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
#include "PlunderReceivers.h"
#include "RankActivityReceivers.h"
#include "RankReceivers.h"
#include "RewardReceivers.h"
#include "RoleReceivers.h"
#include "SeptReceivers.h"
#include "SeptWarReceivers.h"
#include "ServerNoticeReceivers.h"
#include "TaskReceivers.h"
#include "TurnTableReceivers.h"
#include "VipReceivers.h"
#include "WorldBossReceivers.h"
// Shop, VIP and recharge.
#include "ShopReceivers.h"

void registerGameReceivers(MessageDispatcher& dispatcher) {
    registerRoleReceivers(dispatcher);
    registerCardReceivers(dispatcher);
    registerItemReceivers(dispatcher);
    registerLootReceivers(dispatcher);
    registerActivityReceivers(dispatcher);
    registerBeautyReceivers(dispatcher);
    registerArenaReceivers(dispatcher);
    registerNoticeReceivers(dispatcher);
    registerChatReceivers(dispatcher);
    registerRankReceivers(dispatcher);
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
    registerPlunderReceivers(dispatcher);
    registerHandbookReceivers(dispatcher);
    registerDailyLiveReceivers(dispatcher);
    registerDrawCardReceivers(dispatcher);
    registerSeptWarReceivers(dispatcher);
    // Shop, VIP and recharge.
    registerShopReceivers(dispatcher);
    // Mail, friends, chat, rankings and settings.
    registerServerNoticeReceivers(dispatcher);
    registerNoticePadReceivers(dispatcher);
}
