#include "GameReceivers.h"

#include "ActivityReceivers.h"
#include "ArenaReceivers.h"
#include "BeautyReceivers.h"
#include "CardReceivers.h"
#include "ChanceReceivers.h"
#include "ChatReceivers.h"
#include "FriendReceivers.h"
#include "DungeonReceivers.h"
#include "DynamicActivityReceivers.h"
#include "GuardGodnessReceivers.h"
#include "ItemReceivers.h"
#include "LootReceivers.h"
#include "MonthCardReceivers.h"
#include "MailReceivers.h"
#include "NoticeReceivers.h"
#include "RankActivityReceivers.h"
#include "RankReceivers.h"
#include "RewardReceivers.h"
#include "RoleReceivers.h"
#include "SeptReceivers.h"
#include "TaskReceivers.h"
#include "VipReceivers.h"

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
}
