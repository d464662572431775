#pragma once

namespace devserver {

class World;

// The requests whose answer the world computes or whose answer changes the world. Each feature
// adds its rules in a file of its own; addWorldRules adds them all.
void addWorldRules(World& world);

// The login exchange, the refresh of the player's state and the clock.
void addLoginRules(World& world);

// The claims of the configurable activities.
void addActivityRules(World& world);
// The guide steps the player completes.
void addGuideRules(World& world);
// Plunder: the search for a player to raid.
void addPlunderRules(World& world);
// The world boss: the claim of the last battle's award.
void addWorldBossRules(World& world);
// Shop, VIP and recharge: buying and using items.
void addShopRules(World& world);
// Mail, friends and chat.
void addSocialRules(World& world);
// Cards and line-up: equipping and taking off cards.
void addCardRules(World& world);
// Tasks and copies: the copies' fights and resets.
void addDungeonRules(World& world);
// The clan: founding, applying, the list, the notice, donations and the officers' actions.
void addClanRules(World& world);
// The battles: executing tasks, fought out by the battle resolver.
void addBattleRules(World& world);
// The beauties: playing, levelling up, love and opening.
void addBeautyRules(World& world);
// The rotary table: its lists by table type, their refresh and the draws.
void addTurnTableRules(World& world);
// The card draw: a draw's price and its knights.
void addDrawCardRules(World& world);

}  // namespace devserver
