#include "BuddyInfo.h"

#include "out_base.pb.h"

namespace {

const int kDefaultHero = 13;

}  // namespace

BuddyInfo::BuddyInfo(const out_base::Friend& message)
    : id(int(message.id())),
      name(message.name()),
      level(int(message.level())),
      min_attack(int(message.min_attack())),
      max_attack(int(message.max_attack())),
      min_defense(int(message.min_defense())),
      max_defense(int(message.max_defense())),
      first_hero_info_id(message.first_hero_info_id() != 0 ? int(message.first_hero_info_id()) : kDefaultHero),
      sept_name(message.sept_name()) {}
