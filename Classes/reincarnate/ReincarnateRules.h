#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CardInfo;
namespace engine {
class CCArray;
}
struct CardCfg;
struct SkillCfg;

// What reincarnating a card asks and gives: the item it is paid with, the items and copies it needs,
// the form it turns into, the skill shown for it and the check the reincarnate button makes.
class ReincarnateRules {
public:
    enum Route { kNoRoute, kItemRoute, kCardRoute };
    static constexpr int kKnightItem = 109;
    static constexpr int kEquipmentItem = 113;
    static constexpr int kGodItem = 114;
    static constexpr int kGodIcon = 3;

    // The outcome of the reincarnate button: a refusal tip, or the question to confirm with the
    // number it names; neither when no route is chosen.
    struct Decision {
        unsigned tip = 0;
        unsigned question = 0;
        int count = 0;
    };

    // A knight whose configuration's reincarnation icon is 3 or more.
    static bool allowsGod(const CardCfg* cfg);
    static int itemOf(bool god, int pageType);
    // The items needed: the configuration's item size, or in god mode the god-skill table's entry.
    static int propNeed(const CardInfo& card, bool god);
    static int copiesNeeded(const CardInfo& card);
    // The skill shown for the card: its own, or in god mode its god skill or configuration skill.
    static const SkillCfg* shownSkill(const CardInfo& card, bool god);
    // The form the card turns into; its own configuration where the configuration names none.
    static const CardCfg* nextForm(const CardInfo& card, bool god);
    // The unequipped copies a card route spends: same configuration, target excluded, lowest level
    // first (equal levels in the game state's order), as many as needed.
    static std::vector<uint32_t> copiesToSpend(const CardInfo& target);
    // The copies of the target held in the bag, any level.
    static int copiesHeld(const CardInfo& target);
    static Decision decide(const CardInfo* target, int pageType, bool god, Route route);
    // The count label of a material slot: the text, then "held/need" (need below 0 shows 0).
    static std::string countText(const std::string& prefix, int held, int need);
    // A card the reincarnation chooser lists: at its maximum level and, in god mode, a knight that
    // allows god reincarnation, otherwise of three stars or more.
    static bool isListed(const CardInfo& card, bool god);
    // Copies of the cards the chooser lists, in the game state's own order: for list type 0 the
    // line-up knights then the bag's, otherwise the equipped equipment then the bag's, of every type.
    static engine::CCArray* listedCards(int listType, bool god);
};
