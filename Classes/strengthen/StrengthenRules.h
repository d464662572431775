#pragma once

#include <string>
#include <vector>

struct CardCfg;
class CardInfo;
namespace engine {
class CCArray;
}

// The numbers the strengthen page shows before it asks the server: the experience estimate, the
// money cost with the target's star factor, and which materials a select-all takes.
class StrengthenRules {
public:
    static constexpr int kBookType = 4;
    static constexpr int kSelectAllLimit = 64;
    static constexpr int kSelectAllTopStar = 2;
    static constexpr int kConfirmStar = 4;

    // "%d~%d" of 60 % and 70 % of the experience.
    static std::string estimateText(int selectedExp);
    // The money as it stands below 10,000,000, else in thousands with "K".
    static std::string moneyText(int money);
    // The materials' cost with the factor of a non-book target of 4 (x1.7) or 5 (x3) stars.
    static int costWithStarFactor(int cost, const CardCfg& target);
    // The experience the target still needs for its next level.
    static int expStillNeeded(const CardInfo& target);
    // What the target can still take before its top level.
    static int expRoomToTop(const CardInfo& target);
    // 60 % of the selected experience already covers what the target can still take.
    static bool selectionCoversTop(int selectedExp, const CardInfo& target);
    // A material of star 4 or more that is not a book asks for confirmation.
    static bool needsConfirmation(const CardInfo& material);

    struct SelectAll {
        std::vector<const CardInfo*> taken;
        int exp = 0;
        int cost = 0;
        bool moneyShort = false;
    };
    // Walks the materials in order, taking those of at most two stars while the money lasts, up to
    // 64 cards or until 60 % of the experience passes what the target can still take.
    static SelectAll selectAll(const std::vector<const CardInfo*>& materials, const CardInfo& target, int money);

    // Copies of the cards the chooser lists on a tab (0 knights, 1 to 4 that equipment type, any
    // other nothing): those below their top level, the equipped first, then the bag's, each group
    // with the largest card order key first.
    static engine::CCArray* chooserCards(int tab);
};
