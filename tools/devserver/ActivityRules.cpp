// Claims of the configurable activities: a tier with claims left is counted and pays its rewards,
// the role and the cards and items told before the answer.
// Claims of the award module: a finished goal not claimed yet is marked claimed and pays its gold
// (the role told before the answer), and the goal list follows. A receivable seven-day gift is
// received and pays its day's gift. An activity finished (a treasure box opened for its price, an
// online gift collected, the first charge taken once recharged) is stamped with the time and pays
// its gold (the first charge also its knight,
// equipment and items); a drinking window drunk refills energy and physical strength instead, up
// to the role's maximum. A month card is bought for its gold by a player who has recharged and
// holds no running card; a running card pays its daily gold once a day. A daily-activity box whose
// points are reached is taken once and pays its gold.
#include "devserver/RuleSupport.h"
#include "devserver/World.h"
#include "devserver/WorldClock.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>

#include <tinyxml2.h>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const out_base::ConfigurableActivityBranch* findTier(World& world, uint32_t activityId, uint32_t branchId) {
    const brel::S2C_EnterActivityUI& detail = world.state<brel::S2C_EnterActivityUI>();
    if (!detail.has_ca() || detail.ca().id() != activityId) return nullptr;
    for (const auto& tier : detail.cabs())
        if (tier.id() == branchId) return &tier;
    return nullptr;
}

const uint32_t kRewardGold = 1, kRewardMoney = 2, kRewardKnight = 3, kRewardEquipment = 4, kRewardItem = 5;

// A tier's rewards join the player's role, cards and bag, each told before the claim's answer.
void payTierRewards(World& world,
                    const google::protobuf::RepeatedPtrField<out_base::ConfigurableActivityReward>& rewards,
                    Replies& replies) {
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    for (const out_base::ConfigurableActivityReward& reward : rewards) {
        if (reward.type() == kRewardGold) role.set_presented_gold(role.presented_gold() + reward.size());
        if (reward.type() == kRewardMoney) role.set_unsafe_money(role.unsafe_money() + reward.size());
        for (uint32_t n = 0; reward.type() == kRewardKnight && n < reward.size(); ++n)
            giveKnight(world, reward.value(), replies);
        for (uint32_t n = 0; reward.type() == kRewardEquipment && n < reward.size(); ++n)
            giveEquipment(world, reward.value(), replies);
        if (reward.type() == kRewardItem) giveItem(world, reward.value(), reward.size(), replies);
    }
    world.reply("S2C_GetRole", replies);
}

void claimReward(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetConfigurableActivityReward&>(message);
    brel::S2C_ConfigurableActivityState& state = world.state<brel::S2C_ConfigurableActivityState>();
    brel::S2C_GetConfigurableActivityReward answer;
    answer.set_ret(brel::RET_AWARD_NOT_EXIST);
    answer.set_id(request.id());
    answer.set_branch_id(request.branch_id());
    const out_base::ConfigurableActivityBranch* tier = findTier(world, request.id(), request.branch_id());
    const int listed = std::min({state.branch_id_size(), state.count_size(), state.sum_size()});
    for (int i = 0; tier && state.id() == request.id() && i < listed; ++i) {
        if (state.branch_id(i) != request.branch_id()) continue;
        if (state.count(i) >= state.sum(i)) {
            answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
            break;
        }
        state.set_count(i, state.count(i) + 1);
        answer.set_ret(brel::RET_OK);
        answer.set_state(true);
        *answer.mutable_rewards() = tier->cars();
        break;
    }
    if (answer.ret() == brel::RET_OK) payTierRewards(world, answer.rewards(), replies);
    world.reply(answer, replies);
}

const uint32_t kGoalGold = 100;

void claimGoal(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ReceiveAwardModuleAward&>(message);
    brel::S2C_GetAwardModuleList& goals = world.state<brel::S2C_GetAwardModuleList>();
    brel::S2C_ReceiveAwardModuleAward answer;
    answer.set_ret(brel::RET_AWARD_NOT_EXIST);
    for (out_base::AwardUnit& goal : *goals.mutable_awards()) {
        if (goal.award_info_id() != request.award_info_id()) continue;
        if (goal.get_awarded()) {
            answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
            break;
        }
        goal.set_get_awarded(true);
        answer.set_ret(brel::RET_OK);
        answer.set_gold(kGoalGold);
        out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
        role.set_presented_gold(role.presented_gold() + kGoalGold);
        world.reply("S2C_GetRole", replies);
        break;
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply(goals, replies);
}

const uint32_t kReceivableGift = 1, kReceivedGift = 3;

// A day's gift pays what its row of the seven-day table names: an amount of gold or money, or one
// knight, piece of equipment or item of the configuration its value names.
void paySevenDayGift(World& world, uint32_t id, Replies& replies) {
    const TableRow* row = tableRow("seven_awad_info.xml", id);
    if (!row) return;
    google::protobuf::RepeatedPtrField<out_base::ConfigurableActivityReward> rewards;
    out_base::ConfigurableActivityReward& reward = *rewards.Add();
    const uint32_t type = number(*row, "type"), value = number(*row, "value");
    const bool amount = type == kRewardGold || type == kRewardMoney;
    reward.set_type(type);
    reward.set_value(amount ? 0 : value);
    reward.set_size(amount ? value : 1);
    payTierRewards(world, rewards, replies);
}

void receiveSevenDayGift(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ReceiveSevendayGift&>(message);
    brel::S2C_ReceiveSevendayGift answer;
    answer.set_ret(brel::RET_AWARD_NOT_EXIST);
    answer.set_id(request.id());
    for (out_base::SevendayGiftInfo& gift : *world.state<brel::S2C_GetSevendayGiftList>().mutable_giftlist()) {
        if (gift.id() != request.id()) continue;
        if (gift.state() == kReceivableGift) {
            gift.set_state(kReceivedGift);
            answer.set_ret(brel::RET_OK);
            paySevenDayGift(world, gift.id(), replies);
        } else {
            answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
        }
        break;
    }
    world.reply(answer, replies);
}

// The gold an activity pays: the first charge its gold awards, a treasure box the amount its row
// names; the rest (the online gifts) a fixed sum.
const uint32_t kActivityGold = 150;
const uint32_t kFirstChargeType = 1, kDrinkType = 2, kTreasureBoxType = 3, kGoldAward = 1, kAwardSlots = 4;
const uint32_t kWineRefill = 20;
// An award of the drop table's row named by its value, and what that row's drop is.
const uint32_t kDropAward = 4, kKnightDrop = 17, kEquipmentDrop = 18, kItemDrop = 19;

uint32_t activityGold(const TableRow& row) {
    if (number(row, "type") == kTreasureBoxType) return number(row, "comment1");
    if (number(row, "type") != kFirstChargeType) return kActivityGold;
    uint32_t gold = 0;
    for (uint32_t slot = 1; slot <= kAwardSlots; ++slot)
        if (number(row, "award_type_" + std::to_string(slot)) == kGoldAward)
            gold += number(row, "award_value_" + std::to_string(slot));
    return gold;
}

// The first charge's drops join the player's cards and bag, each told before the answer names it.
void payDrops(World& world, const TableRow& activity, brel::S2C_FinishActivity& answer, Replies& replies) {
    for (uint32_t slot = 1; slot <= kAwardSlots; ++slot) {
        if (number(activity, "award_type_" + std::to_string(slot)) != kDropAward) continue;
        const TableRow* drop = tableRow("drop_info.xml", number(activity, "award_value_" + std::to_string(slot)));
        const uint32_t type = drop ? number(*drop, "type_1") : 0, infoId = drop ? number(*drop, "value_1") : 0;
        if (type == kKnightDrop) *answer.add_card() = giveKnight(world, infoId, replies);
        if (type == kEquipmentDrop) *answer.add_card() = giveEquipment(world, infoId, replies);
        if (type == kItemDrop) answer.add_item_id(giveItem(world, infoId, 1, replies));
    }
}

// A drink refills energy and physical strength alike.
void drink(out_base::Role& role, brel::S2C_FinishActivity& answer) {
    const uint32_t energy = role.energy(), physical = role.physical();
    refill(role, kWineRefill, kWineRefill);
    answer.set_energy(role.energy() - energy);
    answer.set_physical(role.physical() - physical);
}

bool finished(World& world, uint32_t id) {
    for (const out_base::Activity& activity : world.state<brel::S2C_GetActivity>().activity())
        if (activity.id() == id) return true;
    return false;
}

// Whether the player may finish the activity now: the first charge once recharged, a treasure box
// for its price in gold (taken here).
uint32_t takeCondition(out_base::Role& role, const TableRow& row) {
    if (number(row, "type") == kFirstChargeType && role.recharge_count() == 0)
        return brel::RET_ACTIVITY_CONDITION_ERROR;
    if (number(row, "type") == kTreasureBoxType && !spendGold(role, number(row, "value_1")))
        return brel::RET_GOLD_IS_NOT_ENOUGH;
    return brel::RET_OK;
}

// The world changes first and its notices go out before the answer: the claiming page redraws on
// the answer from what the notices left (the activity finished, the role's new gold).
void finishActivity(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_FinishActivity&>(message);
    brel::S2C_FinishActivity answer;
    answer.set_activity_info_id(request.activity_info_id());
    const TableRow* row = tableRow("activity_info.xml", request.activity_info_id());
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    if (!row) {
        answer.set_ret(brel::RET_AWARD_NOT_EXIST);
    } else if (finished(world, request.activity_info_id())) {
        answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
    } else {
        answer.set_ret(takeCondition(role, *row));
    }
    if (answer.ret() != brel::RET_OK) {
        world.reply(answer, replies);
        return;
    }
    out_base::Activity* added = world.state<brel::S2C_GetActivity>().add_activity();
    added->set_id(request.activity_info_id());
    added->set_end_time(uint32_t(worldNow()));
    if (number(*row, "type") == kDrinkType) {
        drink(role, answer);
    } else {
        answer.set_gold(activityGold(*row));
        role.set_presented_gold(role.presented_gold() + answer.gold());
    }
    if (number(*row, "type") == kFirstChargeType) payDrops(world, *row, answer, replies);
    brel::S2C_AddActivity notice;
    *notice.mutable_activity() = *added;
    world.reply(notice, replies);
    world.reply("S2C_GetRole", replies);
    world.reply(answer, replies);
}

const out_base::MonthCardConfig* findMonthCard(World& world, uint32_t id) {
    for (const out_base::MonthCardConfig& offer : world.state<brel::S2C_GetMonthCardConfig>().month_card_config())
        if (offer.id() == id) return &offer;
    return nullptr;
}

const uint64_t kDaySeconds = 86400, kServerZone = 8 * 3600;

// The player's card started and has days left, counted in whole days on the world's clock.
bool cardRuns(World& world, uint64_t now) {
    const brel::S2C_GetMonthCardConfig& config = world.state<brel::S2C_GetMonthCardConfig>();
    if (!config.has_month_card()) return false;
    const out_base::MonthCardModule& card = config.month_card();
    const out_base::MonthCardConfig* offer = findMonthCard(world, card.month_card_id());
    return offer && card.start_time() <= now && (now - card.start_time()) / kDaySeconds < offer->award_count();
}

void buyMonthCard(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_BuyMonthCard&>(message);
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const out_base::MonthCardConfig* offer = findMonthCard(world, request.month_card_id());
    const uint64_t now = uint64_t(worldNow());
    brel::S2C_BuyMonthCard answer;
    answer.set_month_card_id(request.month_card_id());
    if (!offer || role.recharge_count() == 0 || cardRuns(world, now)) {
        answer.set_ret(brel::RET_ERROR);
    } else if (role.presented_gold() + role.purchased_gold() < offer->cost_gold()) {
        answer.set_ret(brel::RET_GOLD_IS_NOT_ENOUGH);
    } else {
        const uint32_t presented = std::min(role.presented_gold(), offer->cost_gold());
        role.set_presented_gold(role.presented_gold() - presented);
        role.set_purchased_gold(role.purchased_gold() - (offer->cost_gold() - presented));
        out_base::MonthCardModule& card = *world.state<brel::S2C_GetMonthCardConfig>().mutable_month_card();
        card.set_role_id(role.id());
        card.set_month_card_id(offer->id());
        card.set_value(offer->cost_gold());
        card.set_start_time(now);
        card.set_get_award_time(0);
        answer.set_ret(brel::RET_OK);
        *answer.mutable_month_card() = card;
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

void takeMonthCardGold(World& world, const Message&, Replies& replies) {
    brel::S2C_GetMonthCardConfig& config = world.state<brel::S2C_GetMonthCardConfig>();
    const uint64_t now = uint64_t(worldNow());
    brel::S2C_GetAwardMonthCard answer;
    if (!cardRuns(world, now)) {
        answer.set_ret(brel::RET_ERROR);
    } else if ((config.month_card().get_award_time() + kServerZone) / kDaySeconds ==
               (now + kServerZone) / kDaySeconds) {
        answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
    } else {
        const out_base::MonthCardConfig* offer = findMonthCard(world, config.month_card().month_card_id());
        out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
        role.set_presented_gold(role.presented_gold() + offer->award_value_1());
        config.mutable_month_card()->set_get_award_time(now);
        answer.set_ret(brel::RET_OK);
        answer.set_gold(offer->award_value_1());
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

// The award boxes of the daily activity: the points each needs and the gold it pays.
struct DailyBox {
    uint32_t needPoint = 0, gold = 0;
};

const DailyBox* findDailyBox(World& world, uint32_t id) {
    static std::map<uint32_t, DailyBox> boxes;
    if (boxes.empty()) {
        tinyxml2::XMLDocument document;
        const std::string file = world.directory() + "/../bundle/tables/daily_award_info.xml";
        if (document.LoadFile(file.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement())
            for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement(); row;
                 row = row->NextSiblingElement())
                boxes[row->UnsignedAttribute("id")] = {row->UnsignedAttribute("need_point"),
                                                       row->UnsignedAttribute("gold")};
    }
    auto found = boxes.find(id);
    return found == boxes.end() ? nullptr : &found->second;
}

void takeDailyBox(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetDailyLiveAward&>(message);
    brel::S2C_GetDailyLive& day = world.state<brel::S2C_GetDailyLive>();
    const DailyBox* box = findDailyBox(world, request.daily_award_id());
    const auto& taken = day.rewarded_ids();
    brel::S2C_GetDailyLiveAward answer;
    answer.set_daily_award_id(request.daily_award_id());
    if (!box || day.active_point() < box->needPoint) {
        answer.set_ret(brel::RET_ERROR);
    } else if (std::find(taken.begin(), taken.end(), request.daily_award_id()) != taken.end()) {
        answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
    } else {
        day.add_rewarded_ids(request.daily_award_id());
        out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
        role.set_presented_gold(role.presented_gold() + box->gold);
        answer.set_ret(brel::RET_OK);
        answer.set_gold(box->gold);
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

}  // namespace

void refill(out_base::Role& role, uint32_t energy, uint32_t physical) {
    const TableRow* level = tableRow("role_info.xml", role.level());
    const TableRow* vip = tableRow("vip_info.xml", role.vip());
    const uint32_t maxEnergy = level ? number(*level, "max_energy") : UINT32_MAX;
    const uint32_t maxPhysical =
        level ? number(*level, "max_physical") + (vip ? number(*vip, "physical_extra") : 0) : UINT32_MAX;
    role.set_energy(std::max(role.energy(), std::min(role.energy() + energy, maxEnergy)));
    role.set_physical(std::max(role.physical(), std::min(role.physical() + physical, maxPhysical)));
}

void addActivityRules(World& world) {
    world.addRule("C2S_GetConfigurableActivityReward", claimReward);
    world.addRule("C2S_ReceiveAwardModuleAward", claimGoal);
    world.addRule("C2S_ReceiveSevendayGift", receiveSevenDayGift);
    world.addRule("C2S_FinishActivity", finishActivity);
    world.addRule("C2S_BuyMonthCard", buyMonthCard);
    world.addRule("C2S_GetAwardMonthCard", takeMonthCardGold);
    world.addRule("C2S_GetDailyLiveAward", takeDailyBox);
}

}  // namespace devserver
