// The handbook: the entries of the world's file and every entry of a knight or an equipment the
// player holds, as a server records each card it hands out.
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace devserver {

namespace {

const int kKnightEntry = 1;
const int kEquipmentEntry = 2;
const int kCardsPerEntry = 5;

struct HandbookRow {
    uint32_t id = 0;
    int type = 0;
    std::vector<uint32_t> cards;  // the card rows of the entry's forms
};

const std::vector<HandbookRow>& handbookRows() {
    static const std::vector<HandbookRow> rows = [] {
        std::vector<HandbookRow> read;
        tinyxml2::XMLDocument document;
        const std::string file = SourceDirectories::tables() + "/handbook_info.xml";
        if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return read;
        for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
             row = row->NextSiblingElement("row")) {
            HandbookRow entry;
            entry.id = row->UnsignedAttribute("id");
            entry.type = row->IntAttribute("type");
            for (int k = 1; k <= kCardsPerEntry; ++k)
                if (uint32_t card = row->UnsignedAttribute(("value_" + std::to_string(k)).c_str()))
                    entry.cards.push_back(card);
            read.push_back(entry);
        }
        return read;
    }();
    return rows;
}

std::set<std::pair<int, uint32_t>> heldCards(World& world) {
    const brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    std::set<std::pair<int, uint32_t>> held;
    for (const auto* knights : {&cards.equipped_knight(), &cards.unequipped_knight()})
        for (const out_base::Knight& knight : *knights) held.insert({kKnightEntry, knight.knight_info_id()});
    for (const auto* equipment : {&cards.equipped_equipment(), &cards.unequipped_equipment()})
        for (const out_base::Equipment& piece : *equipment) held.insert({kEquipmentEntry, piece.equipment_info_id()});
    return held;
}

void handbook(World& world, const World::Message&, World::Replies& replies) {
    brel::S2C_GetHandbook& state = world.state<brel::S2C_GetHandbook>();
    const std::set<std::pair<int, uint32_t>> held = heldCards(world);
    for (const HandbookRow& row : handbookRows()) {
        const bool owned = std::any_of(row.cards.begin(), row.cards.end(), [&](uint32_t card) {
            return held.count({row.type, card}) > 0;
        });
        const auto& ids = state.handbook_info_id();
        if (owned && std::find(ids.begin(), ids.end(), row.id) == ids.end()) state.add_handbook_info_id(row.id);
    }
    state.set_ret(brel::RET_OK);
    world.reply(state, replies);
}

}  // namespace

void addHandbookRules(World& world) { world.addRule("C2S_GetHandbook", handbook); }

}  // namespace devserver
