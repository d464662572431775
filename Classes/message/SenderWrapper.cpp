#include "SenderWrapper.h"

#include "MessageDispatcher.h"
#include "brel.pb.h"

SenderWrapper* SenderWrapper::getInstance() {
    static SenderWrapper* instance = new SenderWrapper();
    return instance;
}

SenderWrapper::SenderWrapper() { GOOGLE_PROTOBUF_VERIFY_VERSION; }

int SenderWrapper::send(uint32_t commandId, const google::protobuf::Message& message) {
    header[1] = commandId;
    return MessageDispatcher::getInstance()->sendMessage(header[0], header[1], header[2], header[3], &message);
}

int SenderWrapper::sendKeepAlive() {
    brel::C2S_KeepAlive message;
    message.set_serial(header[3]);
    return send(brel::ID_C2S_KeepAlive, message);
}

int SenderWrapper::sendLogin(const std::string& token, bool is_normal, const std::string& sp,
                             const std::string& version, const char* mac) {
    brel::C2S_Login message;
    message.set_token(token);
    message.set_is_normal(is_normal);
    message.set_sp(sp);
    message.set_version(version);
    message.set_server_id(MessageDispatcher::getInstance()->currentServerId());
    if (mac) message.set_mac(mac);
    return send(brel::ID_C2S_Login, message);
}

int SenderWrapper::sendCreateSept(const char* name, uint32_t type) {
    // Only GOLD and MONEY exist; any other value is refused instead of aborting in the setter.
    if (!brel::C2S_CreateSept_CreateSeptType_IsValid(static_cast<int>(type))) {
        header[1] = brel::ID_C2S_CreateSept;
        return 0;
    }
    brel::C2S_CreateSept message;
    message.set_name(name);
    message.set_type(static_cast<brel::C2S_CreateSept_CreateSeptType>(type));
    return send(brel::ID_C2S_CreateSept, message);
}

int SenderWrapper::sendUnEquipSeptSlot(uint32_t slot, uint32_t type) {
    brel::C2S_UnEquipSeptSlot message;
    message.set_slot(slot);
    message.set_type(type);
    message.set_flag(0);
    return send(brel::ID_C2S_UnEquipSeptSlot, message);
}

int SenderWrapper::sendCreate(const std::string& role_name, uint32_t pick_card_info_id) {
    brel::C2S_Create message;
    message.set_role_name(role_name);
    message.set_pick_card_info_id(pick_card_info_id);
    return send(brel::ID_C2S_Create, message);
}

int SenderWrapper::sendSelect(uint32_t role_id) {
    brel::C2S_Select message;
    message.set_role_id(role_id);
    return send(brel::ID_C2S_Select, message);
}

int SenderWrapper::sendFinishActivity(uint32_t activity_info_id) {
    brel::C2S_FinishActivity message;
    message.set_activity_info_id(activity_info_id);
    return send(brel::ID_C2S_FinishActivity, message);
}

int SenderWrapper::sendRequestAddSept(const char* text, uint32_t id) {
    brel::C2S_RequestAddSept message;
    message.set_text(text);
    message.set_id(id);
    return send(brel::ID_C2S_RequestAddSept, message);
}

int SenderWrapper::sendConfirmAddSept(uint32_t id, bool accept) {
    brel::C2S_ConfirmAddSept message;
    message.set_id(id);
    message.set_accept(accept);
    return send(brel::ID_C2S_ConfirmAddSept, message);
}

int SenderWrapper::sendGetSeptList(uint32_t start_index, uint32_t end_index) {
    brel::C2S_GetSeptList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    return send(brel::ID_C2S_GetSeptList, message);
}

int SenderWrapper::sendGetSeptMemberList(uint32_t start_index, uint32_t end_index, uint32_t type) {
    brel::C2S_GetSeptMemberList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    message.set_type(type);
    return send(brel::ID_C2S_GetSeptMemberList, message);
}

int SenderWrapper::sendGetSeptTask() {
    brel::C2S_GetSeptTask message;
    return send(brel::ID_C2S_GetSeptTask, message);
}

int SenderWrapper::sendExecuteSeptTask(uint32_t id) {
    brel::C2S_ExecuteSeptTask message;
    message.set_id(id);
    return send(brel::ID_C2S_ExecuteSeptTask, message);
}

int SenderWrapper::sendGetResetSeptTaskPrice() {
    brel::C2S_GetResetSeptTaskPrice message;
    return send(brel::ID_C2S_GetResetSeptTaskPrice, message);
}

int SenderWrapper::sendResetSeptTask() {
    brel::C2S_ResetSeptTask message;
    return send(brel::ID_C2S_ResetSeptTask, message);
}

int SenderWrapper::sendMemberResetSeptTask() {
    brel::C2S_MemberResetSeptTask message;
    return send(brel::ID_C2S_MemberResetSeptTask, message);
}

int SenderWrapper::sendUpLevel() {
    brel::C2S_UpLevel message;
    return send(brel::ID_C2S_UpLevel, message);
}

int SenderWrapper::sendGrantContribute(uint32_t master, uint32_t vice, uint32_t third, uint32_t fourth,
                                       uint32_t member) {
    brel::C2S_GrantContribute message;
    message.set_master(master);
    message.set_vice(vice);
    message.set_third(third);
    message.set_fourth(fourth);
    message.set_member(member);
    return send(brel::ID_C2S_GrantContribute, message);
}

int SenderWrapper::sendSetPosition(uint32_t id, uint32_t pos) {
    brel::C2S_SetPosition message;
    message.set_id(id);
    message.set_pos(pos);
    return send(brel::ID_C2S_SetPosition, message);
}

int SenderWrapper::sendChangeMaster(uint32_t id) {
    brel::C2S_ChangeMaster message;
    message.set_id(id);
    return send(brel::ID_C2S_ChangeMaster, message);
}

int SenderWrapper::sendDisband() {
    brel::C2S_Disband message;
    return send(brel::ID_C2S_Disband, message);
}

int SenderWrapper::sendSetNotify(const char* notify) {
    brel::C2S_SetNotify message;
    message.set_notify(notify);
    return send(brel::ID_C2S_SetNotify, message);
}

int SenderWrapper::sendDeleteMember(uint32_t id) {
    brel::C2S_DeleteMember message;
    message.set_id(id);
    return send(brel::ID_C2S_DeleteMember, message);
}

int SenderWrapper::sendGetNotify() {
    brel::C2S_GetNotify message;
    return send(brel::ID_C2S_GetNotify, message);
}

int SenderWrapper::sendResetPosition(uint32_t id) {
    brel::C2S_ResetPosition message;
    message.set_id(id);
    return send(brel::ID_C2S_ResetPosition, message);
}

int SenderWrapper::sendQuitSept() {
    brel::C2S_QuitSept message;
    return send(brel::ID_C2S_QuitSept, message);
}

int SenderWrapper::sendGetSeptEventList(uint32_t start_index, uint32_t end_index) {
    brel::C2S_GetSeptEventList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    return send(brel::ID_C2S_GetSeptEventList, message);
}

int SenderWrapper::sendGetCreateSeptColdDownTime() {
    brel::C2S_GetCreateSeptColdDownTime message;
    return send(brel::ID_C2S_GetCreateSeptColdDownTime, message);
}

int SenderWrapper::sendGetHandbook() {
    brel::C2S_GetHandbook message;
    return send(brel::ID_C2S_GetHandbook, message);
}

int SenderWrapper::sendEnterActivitiesUI() {
    brel::C2S_EnterActivitiesUI message;
    return send(brel::ID_C2S_EnterActivitiesUI, message);
}

int SenderWrapper::sendEnterActivityUI(uint32_t id) {
    brel::C2S_EnterActivityUI message;
    message.set_id(id);
    return send(brel::ID_C2S_EnterActivityUI, message);
}

int SenderWrapper::sendConfigurableActivityState(uint32_t id) {
    brel::C2S_ConfigurableActivityState message;
    message.set_id(id);
    return send(brel::ID_C2S_ConfigurableActivityState, message);
}

int SenderWrapper::sendGetConfigurableActivityReward(uint32_t id, uint32_t branch_id) {
    brel::C2S_GetConfigurableActivityReward message;
    message.set_id(id);
    message.set_branch_id(branch_id);
    return send(brel::ID_C2S_GetConfigurableActivityReward, message);
}

int SenderWrapper::sendLoginReward() {
    brel::C2S_LoginReward message;
    return send(brel::ID_C2S_LoginReward, message);
}

int SenderWrapper::sendLoginRewardBranch(uint32_t id, uint32_t is_force) {
    brel::C2S_LoginRewardBranch message;
    message.set_id(id);
    message.set_is_force(is_force);
    return send(brel::ID_C2S_LoginRewardBranch, message);
}

int SenderWrapper::sendEnterDeadBattleUI() {
    brel::C2S_EnterDeadBattleUI message;
    return send(brel::ID_C2S_EnterDeadBattleUI, message);
}

int SenderWrapper::sendSetDeadBattleBuffId(uint32_t id) {
    brel::C2S_SetDeadBattleBuffId message;
    message.set_id(id);
    return send(brel::ID_C2S_SetDeadBattleBuffId, message);
}

int SenderWrapper::sendSetDeadBattleMonster(uint32_t id, uint32_t level) {
    brel::C2S_SetDeadBattleMonster message;
    message.set_id(id);
    message.set_level(level);
    return send(brel::ID_C2S_SetDeadBattleMonster, message);
}

int SenderWrapper::sendDeadBattleSort() {
    brel::C2S_DeadBattleSort message;
    return send(brel::ID_C2S_DeadBattleSort, message);
}

int SenderWrapper::sendGetAwardModuleList() {
    brel::C2S_GetAwardModuleList message;
    return send(brel::ID_C2S_GetAwardModuleList, message);
}

int SenderWrapper::sendReceiveAwardModuleAward(uint32_t award_info_id) {
    brel::C2S_ReceiveAwardModuleAward message;
    message.set_award_info_id(award_info_id);
    return send(brel::ID_C2S_ReceiveAwardModuleAward, message);
}

int SenderWrapper::sendDrawCard(uint32_t draw_info_id, uint32_t draw_type) {
    brel::C2S_DrawCard message;
    message.set_draw_info_id(draw_info_id);
    message.set_draw_type(draw_type);
    return send(brel::ID_C2S_DrawCard, message);
}

int SenderWrapper::sendGetDrawCardStatus() {
    brel::C2S_GetDrawCardStatus message;
    return send(brel::ID_C2S_GetDrawCardStatus, message);
}

int SenderWrapper::sendGetMoneyTreeInfo(const std::vector<uint32_t>& role_id) {
    brel::C2S_GetMoneyTreeInfo message;
    for (uint32_t value : role_id) message.add_role_id(value);
    return send(brel::ID_C2S_GetMoneyTreeInfo, message);
}

int SenderWrapper::sendWaterMoneyTree(uint32_t dst_role_id) {
    brel::C2S_WaterMoneyTree message;
    message.set_dst_role_id(dst_role_id);
    return send(brel::ID_C2S_WaterMoneyTree, message);
}

int SenderWrapper::sendGetMoneyTreeAward() {
    brel::C2S_GetMoneyTreeAward message;
    return send(brel::ID_C2S_GetMoneyTreeAward, message);
}

int SenderWrapper::sendUseActiviteCode(const std::string& code) {
    brel::C2S_UseActiviteCode message;
    message.set_code(code);
    return send(brel::ID_C2S_UseActiviteCode, message);
}

int SenderWrapper::sendGetSevendayGiftList() {
    brel::C2S_GetSevendayGiftList message;
    return send(brel::ID_C2S_GetSevendayGiftList, message);
}

int SenderWrapper::sendReceiveSevendayGift(uint32_t id) {
    brel::C2S_ReceiveSevendayGift message;
    message.set_id(id);
    return send(brel::ID_C2S_ReceiveSevendayGift, message);
}

int SenderWrapper::sendGetBeautyList() {
    brel::C2S_GetBeautyList message;
    return send(brel::ID_C2S_GetBeautyList, message);
}

int SenderWrapper::sendPlayBeauty(uint32_t id) {
    brel::C2S_PlayBeauty message;
    message.set_id(id);
    return send(brel::ID_C2S_PlayBeauty, message);
}

int SenderWrapper::sendUseBeautyNice(uint32_t item_id) {
    brel::C2S_UseBeautyNice message;
    message.set_item_id(item_id);
    return send(brel::ID_C2S_UseBeautyNice, message);
}

int SenderWrapper::sendUseDeadBattleBraveToken(uint32_t item_id) {
    brel::C2S_UseDeadBattleBraveToken message;
    message.set_item_id(item_id);
    return send(brel::ID_C2S_UseDeadBattleBraveToken, message);
}

int SenderWrapper::sendLevelupBeauty(uint32_t id, uint32_t itemId) {
    brel::C2S_LevelupBeauty message;
    message.set_id(id);
    message.set_itemid(itemId);
    return send(brel::ID_C2S_LevelupBeauty, message);
}

int SenderWrapper::sendDonateGoldBlock(uint32_t item_id, uint32_t item_size) {
    brel::C2S_DonateGoldBlock message;
    message.set_item_id(item_id);
    message.set_item_size(item_size);
    return send(brel::ID_C2S_DonateGoldBlock, message);
}

int SenderWrapper::sendLoveBeauty(uint32_t id, uint32_t item_id, uint32_t extra_item_id) {
    brel::C2S_LoveBeauty message;
    message.set_id(id);
    message.set_item_id(item_id);
    message.set_extra_item_id(extra_item_id);
    return send(brel::ID_C2S_LoveBeauty, message);
}

int SenderWrapper::sendOpenBeauty(uint32_t info_id, uint32_t type) {
    brel::C2S_OpenBeauty message;
    message.set_info_id(info_id);
    message.set_type(type);
    return send(brel::ID_C2S_OpenBeauty, message);
}

int SenderWrapper::sendGetMonthCardConfig() {
    brel::C2S_GetMonthCardConfig message;
    return send(brel::ID_C2S_GetMonthCardConfig, message);
}

int SenderWrapper::sendBuyMonthCard(uint32_t month_card_id) {
    brel::C2S_BuyMonthCard message;
    message.set_month_card_id(month_card_id);
    return send(brel::ID_C2S_BuyMonthCard, message);
}

int SenderWrapper::sendGetAwardMonthCard() {
    brel::C2S_GetAwardMonthCard message;
    return send(brel::ID_C2S_GetAwardMonthCard, message);
}

int SenderWrapper::sendGetNoticePad() {
    brel::C2S_GetNoticePad message;
    return send(brel::ID_C2S_GetNoticePad, message);
}

int SenderWrapper::sendGetDailyLive() {
    brel::C2S_GetDailyLive message;
    return send(brel::ID_C2S_GetDailyLive, message);
}

int SenderWrapper::sendGetDailyLiveAward(uint32_t daily_award_id) {
    brel::C2S_GetDailyLiveAward message;
    message.set_daily_award_id(daily_award_id);
    return send(brel::ID_C2S_GetDailyLiveAward, message);
}

int SenderWrapper::sendBeautyRankSort() {
    brel::C2S_BeautyRankSort message;
    return send(brel::ID_C2S_BeautyRankSort, message);
}

int SenderWrapper::sendEnterGGBattleUI() {
    brel::C2S_EnterGGBattleUI message;
    return send(brel::ID_C2S_EnterGGBattleUI, message);
}

int SenderWrapper::sendGetGGBattleNext(uint32_t info_id) {
    brel::C2S_GetGGBattleNext message;
    message.set_info_id(info_id);
    return send(brel::ID_C2S_GetGGBattleNext, message);
}

int SenderWrapper::sendCallGGBattleBoss(uint32_t info_id) {
    brel::C2S_CallGGBattleBoss message;
    message.set_info_id(info_id);
    return send(brel::ID_C2S_CallGGBattleBoss, message);
}

int SenderWrapper::sendSetGGBattleMonster(uint32_t info_id, uint32_t is_double) {
    brel::C2S_SetGGBattleMonster message;
    message.set_info_id(info_id);
    message.set_is_double(is_double);
    return send(brel::ID_C2S_SetGGBattleMonster, message);
}

int SenderWrapper::sendOpenTreasureBox(uint32_t item_id, uint32_t material_id) {
    brel::C2S_OpenTreasureBox message;
    message.set_item_id(item_id);
    message.set_material_id(material_id);
    return send(brel::ID_C2S_OpenTreasureBox, message);
}

int SenderWrapper::sendGetRankActivity() {
    brel::C2S_GetRankActivity message;
    return send(brel::ID_C2S_GetRankActivity, message);
}

int SenderWrapper::sendReceiveRankActivityAward(uint32_t id, uint32_t branch_id) {
    brel::C2S_ReceiveRankActivityAward message;
    message.set_id(id);
    message.set_branch_id(branch_id);
    return send(brel::ID_C2S_ReceiveRankActivityAward, message);
}

int SenderWrapper::sendGetSeptTechnologyList() {
    brel::C2S_GetSeptTechnologyList message;
    return send(brel::ID_C2S_GetSeptTechnologyList, message);
}

int SenderWrapper::sendActivateSeptTechnology(uint32_t tech_id) {
    brel::C2S_ActivateSeptTechnology message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_ActivateSeptTechnology, message);
}

int SenderWrapper::sendUpgradeSeptTechnology(uint32_t tech_id) {
    brel::C2S_UpgradeSeptTechnology message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_UpgradeSeptTechnology, message);
}

int SenderWrapper::sendReceiveSeptTechnologyMoney(uint32_t tech_id) {
    brel::C2S_ReceiveSeptTechnologyMoney message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_ReceiveSeptTechnologyMoney, message);
}

int SenderWrapper::sendOpenSeptBossBattle(uint32_t tech_id) {
    brel::C2S_OpenSeptBossBattle message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_OpenSeptBossBattle, message);
}

int SenderWrapper::sendGetSeptBossBattleInfo() {
    brel::C2S_GetSeptBossBattleInfo message;
    return send(brel::ID_C2S_GetSeptBossBattleInfo, message);
}

int SenderWrapper::sendKillSeptBossBattle() {
    brel::C2S_KillSeptBossBattle message;
    return send(brel::ID_C2S_KillSeptBossBattle, message);
}

int SenderWrapper::sendClearSeptBossBattleCD() {
    brel::C2S_ClearSeptBossBattleCD message;
    return send(brel::ID_C2S_ClearSeptBossBattleCD, message);
}

int SenderWrapper::sendGetSeptBossBattleStatic() {
    brel::C2S_GetSeptBossBattleStatic message;
    return send(brel::ID_C2S_GetSeptBossBattleStatic, message);
}

int SenderWrapper::sendGetSeptBossBattleLastAward() {
    brel::C2S_GetSeptBossBattleLastAward message;
    return send(brel::ID_C2S_GetSeptBossBattleLastAward, message);
}

int SenderWrapper::sendGetActivityFlags() {
    brel::C2S_GetActivityFlags message;
    return send(brel::ID_C2S_GetActivityFlags, message);
}

int SenderWrapper::sendBuyVipBox(uint32_t vip_store_id) {
    brel::C2S_BuyVipBox message;
    message.set_vip_store_id(vip_store_id);
    return send(brel::ID_C2S_BuyVipBox, message);
}

int SenderWrapper::sendGetVipDailyBox(uint32_t box_id) {
    brel::C2S_GetVipDailyBox message;
    message.set_box_id(box_id);
    return send(brel::ID_C2S_GetVipDailyBox, message);
}

int SenderWrapper::sendVipStatus() {
    brel::C2S_VipStatus message;
    return send(brel::ID_C2S_VipStatus, message);
}

int SenderWrapper::sendGetActivityNotify() {
    brel::C2S_GetActivityNotify message;
    return send(brel::ID_C2S_GetActivityNotify, message);
}

int SenderWrapper::sendGetWorldBossBattleInfo() {
    brel::C2S_GetWorldBossBattleInfo message;
    return send(brel::ID_C2S_GetWorldBossBattleInfo, message);
}

int SenderWrapper::sendKillWorldBossBattle(uint32_t kill_type) {
    brel::C2S_KillWorldBossBattle message;
    message.set_kill_type(kill_type);
    return send(brel::ID_C2S_KillWorldBossBattle, message);
}

int SenderWrapper::sendGetWorldBossBattleStatic() {
    brel::C2S_GetWorldBossBattleStatic message;
    return send(brel::ID_C2S_GetWorldBossBattleStatic, message);
}

int SenderWrapper::sendGetWorldBossBattleLastAward() {
    brel::C2S_GetWorldBossBattleLastAward message;
    return send(brel::ID_C2S_GetWorldBossBattleLastAward, message);
}

int SenderWrapper::sendGetTurnTableInfo(uint32_t type) {
    brel::C2S_GetTurnTableInfo message;
    message.set_type(type);
    return send(brel::ID_C2S_GetTurnTableInfo, message);
}

int SenderWrapper::sendRefreshTurnTableInfo(uint32_t type) {
    brel::C2S_RefreshTurnTableInfo message;
    message.set_type(type);
    return send(brel::ID_C2S_RefreshTurnTableInfo, message);
}

int SenderWrapper::sendDrawTurnTableInfo(uint32_t type, uint32_t draw_type, uint32_t item_id) {
    brel::C2S_DrawTurnTableInfo message;
    message.set_type(type);
    message.set_draw_type(draw_type);
    message.set_item_id(item_id);
    return send(brel::ID_C2S_DrawTurnTableInfo, message);
}

int SenderWrapper::sendEnterDeadBattleUIEx() {
    brel::C2S_EnterDeadBattleUIEx message;
    return send(brel::ID_C2S_EnterDeadBattleUIEx, message);
}

int SenderWrapper::sendSetDeadBattleBuffIdEx(uint32_t id) {
    brel::C2S_SetDeadBattleBuffIdEx message;
    message.set_id(id);
    return send(brel::ID_C2S_SetDeadBattleBuffIdEx, message);
}

int SenderWrapper::sendSetDeadBattleMonsterEx(uint32_t id, uint32_t level) {
    brel::C2S_SetDeadBattleMonsterEx message;
    message.set_id(id);
    message.set_level(level);
    return send(brel::ID_C2S_SetDeadBattleMonsterEx, message);
}

int SenderWrapper::sendGetSeptSlotList() {
    brel::C2S_GetSeptSlotList message;
    return send(brel::ID_C2S_GetSeptSlotList, message);
}

int SenderWrapper::sendGetSeptSlotCardList() {
    brel::C2S_GetSeptSlotCardList message;
    return send(brel::ID_C2S_GetSeptSlotCardList, message);
}

int SenderWrapper::sendEquipSeptSlot(uint32_t slot, uint32_t role_slot, uint32_t type) {
    brel::C2S_EquipSeptSlot message;
    message.set_slot(slot);
    message.set_role_slot(role_slot);
    message.set_type(type);
    return send(brel::ID_C2S_EquipSeptSlot, message);
}

int SenderWrapper::sendJoinSeptPointBattle() {
    brel::C2S_JoinSeptPointBattle message;
    return send(brel::ID_C2S_JoinSeptPointBattle, message);
}

int SenderWrapper::sendGetSeptPointBattleInfo() {
    brel::C2S_GetSeptPointBattleInfo message;
    return send(brel::ID_C2S_GetSeptPointBattleInfo, message);
}

int SenderWrapper::sendGetSeptPointInfo(uint32_t index) {
    brel::C2S_GetSeptPointInfo message;
    message.set_index(index);
    return send(brel::ID_C2S_GetSeptPointInfo, message);
}

int SenderWrapper::sendSetSeptPointBattleBuff(uint32_t buff_id) {
    brel::C2S_SetSeptPointBattleBuff message;
    message.set_buff_id(buff_id);
    return send(brel::ID_C2S_SetSeptPointBattleBuff, message);
}

int SenderWrapper::sendKillSeptPoint(uint32_t sept_id, uint32_t index) {
    brel::C2S_KillSeptPoint message;
    message.set_sept_id(sept_id);
    message.set_index(index);
    return send(brel::ID_C2S_KillSeptPoint, message);
}

int SenderWrapper::sendGetSeptPointBattleStatic(uint32_t all_flag) {
    brel::C2S_GetSeptPointBattleStatic message;
    message.set_all_flag(all_flag);
    return send(brel::ID_C2S_GetSeptPointBattleStatic, message);
}

int SenderWrapper::sendRecvSeptPointAward() {
    brel::C2S_RecvSeptPointAward message;
    return send(brel::ID_C2S_RecvSeptPointAward, message);
}
