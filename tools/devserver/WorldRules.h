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
// The battles: executing tasks, fought out by the battle resolver.
void addBattleRules(World& world);

}  // namespace devserver
