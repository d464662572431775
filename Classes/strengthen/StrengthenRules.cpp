#include "StrengthenRules.h"

#include <cstdio>

#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "cocoa/CCArray.h"

namespace {

const int kMoneyInThousandsFrom = 10000000;

}  // namespace

std::string StrengthenRules::estimateText(int selectedExp) {
    char text[64];
    std::snprintf(text, sizeof text, "%d~%d", static_cast<int>(selectedExp * 0.6), static_cast<int>(selectedExp * 0.7));
    return text;
}

std::string StrengthenRules::moneyText(int money) {
    return money < kMoneyInThousandsFrom ? std::to_string(money) : std::to_string(money / 1000) + "K";
}

int StrengthenRules::costWithStarFactor(int cost, const CardCfg& target) {
    if (target.card_type == kBookType) return cost;
    if (target.star == 5) return static_cast<int>(static_cast<float>(cost) * 3.0f);
    if (target.star == 4) return static_cast<int>(static_cast<float>(cost) * 1700.0f / 1000.0f);
    return cost;
}

int StrengthenRules::expStillNeeded(const CardInfo& target) { return target.getLevelUpExp() - target.exp; }

int StrengthenRules::expRoomToTop(const CardInfo& target) { return target.getExpToMaxLevel() - target.getTotalExp(); }

bool StrengthenRules::selectionCoversTop(int selectedExp, const CardInfo& target) {
    return static_cast<int>(static_cast<unsigned>(static_cast<float>(selectedExp) * 0.6f)) > expRoomToTop(target);
}

bool StrengthenRules::needsConfirmation(const CardInfo& material) {
    return material.cfg && material.cfg->card_type != kBookType && material.cfg->star >= kConfirmStar;
}

StrengthenRules::SelectAll StrengthenRules::selectAll(const std::vector<const CardInfo*>& materials,
                                                      const CardInfo& target, int money) {
    SelectAll result;
    if (!target.cfg) return result;
    int exp = 0;
    int cost = 0;
    for (const CardInfo* material : materials) {
        if (!material || !material->cfg || material->cfg->star > kSelectAllTopStar) continue;
        const int nextExp = exp + material->getSacrificeExp();
        const int nextCost = cost + material->getSacrificeCost();
        if (costWithStarFactor(nextCost, *target.cfg) > money) {
            result.moneyShort = true;
            break;
        }
        exp = nextExp;
        cost = nextCost;
        result.taken.push_back(material);
        if (static_cast<int>(result.taken.size()) >= kSelectAllLimit ||
            static_cast<int>(static_cast<float>(exp) * 0.6f) > expRoomToTop(target))
            break;
    }
    result.exp = exp;
    result.cost = costWithStarFactor(cost, *target.cfg);
    return result;
}

engine::CCArray* StrengthenRules::chooserCards(int tab) {
    engine::CCArray* listed = engine::CCArray::create();
    if (tab < kCardTypeKnight || tab > kBookType) return listed;
    DataManager* cards = DataManager::getInstance();
    engine::CCArray* candidates = tab == kCardTypeKnight ? cards->getKnightArray(kOrderDescending, nullptr)
                                                         : cards->getEquipmentArray(kOrderDescending, nullptr, tab);
    for (unsigned i = 0; i < candidates->count(); ++i) {
        auto* card = dynamic_cast<CardInfo*>(candidates->objectAtIndex(i));
        if (card && card->cfg && card->level < card->cfg->max_level) listed->addObject(card);
    }
    return listed;
}
