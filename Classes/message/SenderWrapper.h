#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace google {
namespace protobuf {
class Message;
}  // namespace protobuf
}  // namespace google

// Builds and sends every client request: one sender per request message. The session's senders are
// defined here; every other sender beside the receivers of its reply, in gamedata/<name>Senders.cpp,
// grouped below by that file. A new request adds its declaration here and its definition there.
// The four header words of the next frame are public: the role receivers write word 2.
class SenderWrapper {
public:
    static SenderWrapper* getInstance();

    // 16 (replaced by the frame's length), command id of the latest request, role id, 1.
    uint32_t header[4] = {16, 0, 0, 1};

    // The session: message/SenderWrapper.cpp
    int sendKeepAlive();
    int sendLogin(const std::string& token, bool is_normal, const std::string& sp, const std::string& version,
                  const char* mac);
    int sendCreate(const std::string& role_name, uint32_t pick_card_info_id);
    int sendSelect(uint32_t role_id);

    // Activity: gamedata/ActivitySenders.cpp
    int sendFinishActivity(uint32_t activity_info_id);
    int sendGetActivityFlags();
    int sendGetActivityNotify();

    // Arena: gamedata/ArenaSenders.cpp
    int sendGetArenaRole();
    int sendArena(uint32_t role_id);
    int sendReceiveArenaAward();
    int sendGetRanking();
    int sendGetArenaAward();
    int sendGetRemainingArenaAwardDuration();
    int sendGetResetArenaCooldownPrice();
    int sendResetArenaCooldown();

    // Beauty: gamedata/BeautySenders.cpp
    int sendGetBeautyList();
    int sendPlayBeauty(uint32_t id);
    int sendUseBeautyNice(uint32_t item_id);
    int sendLevelupBeauty(uint32_t id, uint32_t itemId);
    int sendLoveBeauty(uint32_t id, uint32_t item_id, uint32_t extra_item_id);
    int sendOpenBeauty(uint32_t info_id, uint32_t type);
    int sendBeautyRankSort();

    // Blood battle: gamedata/BloodBattleSenders.cpp
    int sendEnterDeadBattleUI();
    int sendSetDeadBattleBuffId(uint32_t id);
    int sendSetDeadBattleMonster(uint32_t id, uint32_t level);
    int sendDeadBattleSort();
    int sendUseDeadBattleBraveToken(uint32_t item_id);
    int sendEnterDeadBattleUIEx();
    int sendSetDeadBattleBuffIdEx(uint32_t id);
    int sendSetDeadBattleMonsterEx(uint32_t id, uint32_t level);

    // Card: gamedata/CardSenders.cpp
    int sendStrengthenCard(uint32_t target_card_id, uint32_t target_card_type,
                           const std::vector<uint32_t>& source_card_id);
    int sendReincarnate(uint32_t target_card_id, const std::vector<uint32_t>& source_card_id, uint32_t source_item_id);
    int sendEquipCard(uint32_t id, uint32_t type, uint32_t slot);
    int sendUnequipCard(uint32_t id, uint32_t type, uint32_t slot);
    int sendCompound(uint32_t target_card_id, uint32_t source_item_id, const std::vector<uint32_t>& source_card_id);
    int sendExchangeFragment(uint32_t type, uint32_t id);
    int sendExchangeCard(uint32_t id);

    // Chance: gamedata/ChanceSenders.cpp
    int sendDrawCard(uint32_t draw_info_id, uint32_t draw_type);
    int sendUseActiviteCode(const std::string& code);
    int sendOpenTreasureBox(uint32_t item_id, uint32_t material_id);

    // Chat: gamedata/ChatSenders.cpp
    int sendChat_Request(uint32_t type, const std::string& content, const char* reciver);

    // Daily live: gamedata/DailyLiveSenders.cpp
    int sendGetDailyLive();
    int sendGetDailyLiveAward(uint32_t daily_award_id);

    // Draw card: gamedata/DrawCardSenders.cpp
    int sendGetDrawCardStatus();

    // Dungeon: gamedata/DungeonSenders.cpp
    int sendGetDungeon();
    int sendExecuteDungeon(uint32_t id);
    int sendGetResetDungeonPrice();
    int sendResetDungeon();
    int sendGetDungeonEx();
    int sendExecuteDungeonEx(uint32_t id);
    int sendGetResetDungeonPriceEx();
    int sendResetDungeonEx();

    // Dynamic activity: gamedata/DynamicActivitySenders.cpp
    int sendEnterActivitiesUI();
    int sendEnterActivityUI(uint32_t id);
    int sendConfigurableActivityState(uint32_t id);
    int sendGetConfigurableActivityReward(uint32_t id, uint32_t branch_id);

    // Friend: gamedata/FriendSenders.cpp
    int sendGetFriendList();
    int sendRequestAddFriend(uint32_t id, const std::string& text);
    int sendRequestDeleteFriend(uint32_t id);
    int sendConfirmAddFriend(uint32_t id, bool accept);
    int sendSearchFriend(const std::string& name);
    int sendGetSearchFriendList(uint32_t begin_index, uint32_t end_index);
    int sendGetFriendRole(uint32_t id);
    int sendLeaveMessage(uint32_t id, const std::string& text);
    int sendGetArenaRoleLineUp(uint32_t id);

    // Guard godness: gamedata/GuardGodnessSenders.cpp
    int sendEnterGGBattleUI();
    int sendGetGGBattleNext(uint32_t info_id);
    int sendCallGGBattleBoss(uint32_t info_id);
    int sendSetGGBattleMonster(uint32_t info_id, uint32_t is_double);

    // Handbook: gamedata/HandbookSenders.cpp
    int sendGetHandbook();

    // Item: gamedata/ItemSenders.cpp
    int sendPurchaseSaleItem(uint32_t sale_item_info_id, uint32_t purchase_type);
    int sendPurchaseItem(uint32_t item_info_id, uint32_t size, uint32_t purchase_type);
    int sendUseItem(uint32_t item_id);
    int sendStartSynthesis(uint32_t equipment_info_id);
    int sendEndSynthesis(uint32_t id, bool is_rapid_finish);
    int sendGetSynthesis();
    int sendBuyDailyGift(uint32_t sale_item_id);

    // Loot: gamedata/LootSenders.cpp
    int sendGetLootRole(uint32_t item_info_id, uint32_t begin_index, uint32_t end_index);
    int sendLoot(uint32_t role_id, uint32_t item_info_id);

    // Mail: gamedata/MailSenders.cpp
    int sendGetMail(const std::vector<uint32_t>& id);
    int sendReadMail(const std::vector<uint32_t>& id);
    int sendProcessMail(uint32_t id);

    // Money tree: gamedata/MoneyTreeSenders.cpp
    int sendGetMoneyTreeInfo(const std::vector<uint32_t>& role_id);
    int sendWaterMoneyTree(uint32_t dst_role_id);
    int sendGetMoneyTreeAward();

    // Month card: gamedata/MonthCardSenders.cpp
    int sendGetMonthCardConfig();
    int sendBuyMonthCard(uint32_t month_card_id);
    int sendGetAwardMonthCard();

    // Notice pad: gamedata/NoticePadSenders.cpp
    int sendGetNoticePad();

    // Plunder: gamedata/PlunderSenders.cpp
    int sendGetChallengeRole(uint32_t begin_index, uint32_t end_index);
    int sendChallenge(uint32_t role_id);
    int sendSearchChallengeRole(const char* name);
    int sendGetEnemyRole(uint32_t begin_index, uint32_t end_index);

    // Rank activity: gamedata/RankActivitySenders.cpp
    int sendGetRankActivity();
    int sendReceiveRankActivityAward(uint32_t id, uint32_t branch_id);

    // Rank: gamedata/RankSenders.cpp
    int sendGetSeptSort();
    int sendRoleLevelRankSort();
    int sendCostSortList();

    // Reward: gamedata/RewardSenders.cpp
    int sendLoginReward();
    int sendLoginRewardBranch(uint32_t id, uint32_t is_force);
    int sendGetAwardModuleList();
    int sendReceiveAwardModuleAward(uint32_t award_info_id);
    int sendGetSevendayGiftList();
    int sendReceiveSevendayGift(uint32_t id);

    // Role: gamedata/RoleSenders.cpp
    int sendFlush(uint32_t mask);
    int sendGetRemainingDuration();
    int sendGuide(uint32_t guide_info_id, uint32_t guide_group_id);
    int sendGetTime();
    int sendGetExtraServerStatus();
    int sendSubmitBug(const std::string& content);
    int sendChangeName(const char* name, uint32_t item_id);
    int sendAddMaxCardSize();

    // Sept: gamedata/SeptSenders.cpp
    int sendCreateSept(const char* name, uint32_t type);
    int sendRequestAddSept(const char* text, uint32_t id);
    int sendConfirmAddSept(uint32_t id, bool accept);
    int sendGetSeptList(uint32_t start_index, uint32_t end_index);
    int sendGetSeptMemberList(uint32_t start_index, uint32_t end_index, uint32_t type);
    int sendGetSeptTask();
    int sendExecuteSeptTask(uint32_t id);
    int sendGetResetSeptTaskPrice();
    int sendResetSeptTask();
    int sendMemberResetSeptTask();
    int sendUpLevel();
    int sendGrantContribute(uint32_t master, uint32_t vice, uint32_t third, uint32_t fourth, uint32_t member);
    int sendSetPosition(uint32_t id, uint32_t pos);
    int sendChangeMaster(uint32_t id);
    int sendDisband();
    int sendSetNotify(const char* notify);
    int sendDeleteMember(uint32_t id);
    int sendGetNotify();
    int sendResetPosition(uint32_t id);
    int sendQuitSept();
    int sendGetSeptEventList(uint32_t start_index, uint32_t end_index);
    int sendGetCreateSeptColdDownTime();
    int sendDonateGoldBlock(uint32_t item_id, uint32_t item_size);

    // Sept war: gamedata/SeptWarSenders.cpp
    int sendGetSeptTechnologyList();
    int sendActivateSeptTechnology(uint32_t tech_id);
    int sendUpgradeSeptTechnology(uint32_t tech_id);
    int sendReceiveSeptTechnologyMoney(uint32_t tech_id);
    int sendOpenSeptBossBattle(uint32_t tech_id);
    int sendGetSeptBossBattleInfo();
    int sendKillSeptBossBattle();
    int sendClearSeptBossBattleCD();
    int sendGetSeptBossBattleStatic();
    int sendGetSeptBossBattleLastAward();
    int sendGetSeptSlotList();
    int sendGetSeptSlotCardList();
    int sendEquipSeptSlot(uint32_t slot, uint32_t role_slot, uint32_t type);
    int sendUnEquipSeptSlot(uint32_t slot, uint32_t type);
    int sendJoinSeptPointBattle();
    int sendGetSeptPointBattleInfo();
    int sendGetSeptPointInfo(uint32_t index);
    int sendSetSeptPointBattleBuff(uint32_t buff_id);
    int sendKillSeptPoint(uint32_t sept_id, uint32_t index);
    int sendGetSeptPointBattleStatic(uint32_t all_flag);
    int sendRecvSeptPointAward();

    // Shop: gamedata/ShopSenders.cpp
    int sendGetShopOnsale();
    int sendGetOrders();

    // Task: gamedata/TaskSenders.cpp
    int sendTaskList();
    int sendExecuteTask(uint32_t id);

    // Turn table: gamedata/TurnTableSenders.cpp
    int sendGetTurnTableInfo(uint32_t type);
    int sendRefreshTurnTableInfo(uint32_t type);
    int sendDrawTurnTableInfo(uint32_t type, uint32_t draw_type, uint32_t item_id);

    // Vip: gamedata/VipSenders.cpp
    int sendBuyVipBox(uint32_t vip_store_id);
    int sendGetVipDailyBox(uint32_t box_id);
    int sendVipStatus();

    // World boss: gamedata/WorldBossSenders.cpp
    int sendGetWorldBossBattleInfo();
    int sendKillWorldBossBattle(uint32_t kill_type);
    int sendGetWorldBossBattleStatic();
    int sendGetWorldBossBattleLastAward();

private:
    SenderWrapper();
    int send(uint32_t commandId, const google::protobuf::Message& message);
};
