#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace out_base {
class Role;
}

namespace devserver {

class World;
struct Frame;

// The requests whose answer the world computes or whose answer changes the world. Each feature
// adds its rules in a file of its own; addWorldRules adds them all.
void addWorldRules(World& world);

// The login exchange, the refresh of the player's state and the clock.
void addLoginRules(World& world);

// The claims of the configurable activities.
void addActivityRules(World& world);
// The guide steps the player completes.
void addGuideRules(World& world);
// Plunder: the search for a player to raid, and the shield that keeps raiders off.
void addPlunderRules(World& world);
// The shield items, by their configuration ids.
const uint32_t kFirstShieldItem = 110, kLastShieldItem = 112;
bool isShield(uint32_t itemInfoId);
// A shield item used: the player's shield runs its seconds longer (from now when none runs), and
// the remaining durations that tell it go out.
void raiseShield(World& world, uint32_t itemInfoId, std::vector<Frame>& replies);
// The world boss: attacks and the claim of the last battle's award.
void addWorldBossRules(World& world);
// The guard goddess: guards, doubled guards, the next stage and the called boss.
void addGuardGodnessRules(World& world);
// Shop, VIP and recharge: buying and using items.
void addShopRules(World& world);
// Adds to the role's energy and physical strength up to its maximum: the role table's for its
// level, physical strength with its VIP's extra; what stood above it already is kept.
void refill(out_base::Role& role, uint32_t energy, uint32_t physical);
// Gives the player items of the configuration: a held stack grows, else a new one is added (with
// the reply that tells the client); answers the stack's id.
uint32_t giveItem(World& world, uint32_t itemInfoId, uint32_t count, std::vector<Frame>& replies);
// An award that names an item of the player's own (by its item id) grows that stack, told at once;
// an item the player does not hold gets nothing.
void growItem(World& world, uint32_t itemId, uint32_t count, std::vector<Frame>& replies);
// Credits a paid platform order of the amount (yuan) to the role of the paying account (its uuid):
// the frames for its client are the role with its new gold and the processed order. Answers the
// connections the payer plays on; none when no account is the payer's.
std::vector<size_t> creditRecharge(World& world, const std::string& payer, const std::string& serial, long amount,
                                   std::vector<Frame>& replies);
// Mail, friends and chat.
void addSocialRules(World& world);
// Cards and line-up: equipping and taking off cards.
void addCardRules(World& world);
// Tasks and copies: the copies' fights and resets.
void addDungeonRules(World& world);
// The clan: founding, applying, the list, the notice, donations and the officers' actions.
void addClanRules(World& world);
// The clan's shared task chain: executing its open task.
void addSeptTaskRules(World& world);
// The battles: executing tasks, fought out by the battle resolver.
void addBattleRules(World& world);
// The arena: challenges, the cool-down reset and the award.
void addArenaRules(World& world);
// The blood battle: buffs, monster fights and brave tokens of both variants.
void addBloodBattleRules(World& world);
// Plunder and loot: raids and loots fought out by the battle resolver, the holders of a piece and
// the book compounds.
void addLootRules(World& world);
// The beauties: playing, levelling up, love and opening.
void addBeautyRules(World& world);
// The rotary table: its lists by table type, their refresh and the draws.
void addTurnTableRules(World& world);
// The card draw: a draw's price and its knights.
void addDrawCardRules(World& world);
// The money trees: watering the player's and the friends' trees.
void addMoneyTreeRules(World& world);
// The handbook: the collected entries, the held cards' among them.
void addHandbookRules(World& world);

}  // namespace devserver
