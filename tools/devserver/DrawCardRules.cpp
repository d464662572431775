// The card draw: a draw of an offer of the card-draw list takes its gold and gives knights of its
// preview group in turn, one for a single draw and ten for a ten draw.
#include "devserver/RuleSupport.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const uint32_t kSingleDraw = 1;
const uint32_t kTenCards = 10;
const uint32_t kGoldPrice = 1;
// The knights of the demo offers' preview group, given in turn.
const uint32_t kPreviewKnights[] = {1001, 1002, 1003};

const out_base::DrawCardStatus* findOffer(World& world, uint32_t id) {
    for (const out_base::DrawCardStatus& offer : world.state<brel::S2C_GetDrawCardStatus>().draw_card_status())
        if (offer.draw_info_id() == id) return &offer;
    return nullptr;
}

void drawCard(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_DrawCard&>(message);
    brel::S2C_DrawCard answer;
    answer.set_draw_info_id(request.draw_info_id());
    const out_base::DrawCardStatus* offer = findOffer(world, request.draw_info_id());
    const bool single = request.draw_type() == kSingleDraw;
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t price = offer ? (single ? offer->price1() : offer->price2()) : 0;
    const uint32_t currency = offer ? (single ? offer->price_type1() : offer->price_type2()) : 0;
    if (!offer || currency != kGoldPrice || role.presented_gold() + role.purchased_gold() < price) {
        answer.set_ret(brel::RET_GOLD_IS_NOT_ENOUGH);
        world.reply(answer, replies);
        return;
    }
    const uint32_t presented = std::min(role.presented_gold(), price);
    role.set_presented_gold(role.presented_gold() - presented);
    role.set_purchased_gold(role.purchased_gold() - (price - presented));
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    brel::S2C_AddCard added;
    const uint32_t count = single ? 1 : kTenCards;
    for (uint32_t i = 0; i < count; ++i) {
        out_base::Knight* knight = cards.add_unequipped_knight();
        knight->set_id(nextKnightId(cards));
        knight->set_level(1);
        knight->set_knight_info_id(kPreviewKnights[i % 3]);
        *added.add_unequipped_knight() = *knight;
        out_base::Card* card = answer.add_card();
        card->set_id(knight->id());
        card->set_type(0);
    }
    world.reply(added, replies);
    world.reply("S2C_GetRole", replies);
    answer.set_ret(brel::RET_OK);
    world.reply(answer, replies);
}

}  // namespace

void addDrawCardRules(World& world) { world.addRule("C2S_DrawCard", drawCard); }

}  // namespace devserver
