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
