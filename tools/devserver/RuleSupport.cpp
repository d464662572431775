#include "devserver/RuleSupport.h"
#include "devserver/GameServer.h"
#include "devserver/SourceDirectories.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>

namespace devserver {

uint32_t number(const TableRow& row, const std::string& key) {
    auto found = row.find(key);
    return found == row.end() ? 0 : uint32_t(std::strtoul(found->second.c_str(), nullptr, 10));
}

const TableRow* tableRow(const std::string& table, uint32_t id) {
    static std::map<std::string, std::map<uint32_t, TableRow>> tables;
    auto loaded = tables.find(table);
    if (loaded == tables.end()) {
        loaded = tables.emplace(table, std::map<uint32_t, TableRow>()).first;
        tinyxml2::XMLDocument document;
        const std::string file = SourceDirectories::tables() + "/" + table;
        if (document.LoadFile(file.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement()) {
            for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
                 row = row->NextSiblingElement("row")) {
                TableRow values;
                for (const tinyxml2::XMLAttribute* a = row->FirstAttribute(); a; a = a->Next())
                    values[a->Name()] = a->Value();
                loaded->second[number(values, "id")] = values;
            }
        }
    }
    auto found = loaded->second.find(id);
    return found == loaded->second.end() ? nullptr : &found->second;
}

int keepWithinFrame(google::protobuf::Message& answer, std::initializer_list<const char*> lists) {
    // Renaming the player's rows on the way out may lengthen the message by this much at most.
    const size_t kRenameRoom = 1024;
    const google::protobuf::Reflection& reflection = *answer.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    int rows = 0;
    for (const char* name : lists)
        if (const auto* field = answer.GetDescriptor()->FindFieldByName(name); field && field->is_repeated()) {
            fields.push_back(field);
            rows = std::max(rows, reflection.FieldSize(answer, field));
        }
    for (size_t bytes = answer.ByteSizeLong(); rows > 0 && !GameServer::fitsFrame(bytes + kRenameRoom);
         bytes = answer.ByteSizeLong()) {
        // Keep the share of the rows that fits, one row fewer at least; the next round checks it.
        const double share = double(GameServer::kMaxFrameBytes - kRenameRoom) / double(bytes);
        rows = std::min(rows - 1, int(rows * share));
        for (const auto* field : fields)
            while (reflection.FieldSize(answer, field) > rows) reflection.RemoveLast(&answer, field);
    }
    return rows;
}

bool spendGold(out_base::Role& role, uint32_t price) {
    if (role.presented_gold() + role.purchased_gold() < price) return false;
    const uint32_t presented = std::min(role.presented_gold(), price);
    role.set_presented_gold(role.presented_gold() - presented);
    role.set_purchased_gold(role.purchased_gold() - (price - presented));
    return true;
}

uint32_t nextKnightId(const brel::S2C_GetCard& cards) {
    uint32_t id = 1;
    for (const auto* list : {&cards.equipped_knight(), &cards.unequipped_knight()})
        for (const out_base::Knight& knight : *list) id = std::max(id, knight.id() + 1);
    return id;
}

uint32_t nextEquipmentId(const brel::S2C_GetCard& cards) {
    uint32_t id = 1;
    for (const auto* list : {&cards.equipped_equipment(), &cards.unequipped_equipment()})
        for (const out_base::Equipment& piece : *list) id = std::max(id, piece.id() + 1);
    return id;
}

// The card types of a drop's answer.
const uint32_t kKnightCardType = 0, kEquipmentCardType = 1;

out_base::Card giveKnight(World& world, uint32_t infoId, World::Replies& replies) {
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    out_base::Knight* knight = cards.add_unequipped_knight();
    knight->set_id(nextKnightId(cards));
    knight->set_level(1);
    knight->set_knight_info_id(infoId);
    brel::S2C_AddCard added;
    *added.add_unequipped_knight() = *knight;
    world.reply(added, replies);
    out_base::Card card;
    card.set_id(knight->id());
    card.set_type(kKnightCardType);
    return card;
}

out_base::Card giveEquipment(World& world, uint32_t infoId, World::Replies& replies) {
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    out_base::Equipment* piece = cards.add_unequipped_equipment();
    piece->set_id(nextEquipmentId(cards));
    piece->set_level(1);
    piece->set_equipment_info_id(infoId);
    brel::S2C_AddCard added;
    *added.add_unequipped_equipment() = *piece;
    world.reply(added, replies);
    out_base::Card card;
    card.set_id(piece->id());
    card.set_type(kEquipmentCardType);
    return card;
}

void gainExp(out_base::Role& role, uint32_t exp) {
    role.set_exp(role.exp() + exp);
    for (const TableRow* row = tableRow("role_info.xml", role.level());
         row && tableRow("role_info.xml", role.level() + 1) && number(*row, "max_exp") > 0 &&
         role.exp() >= number(*row, "max_exp");
         row = tableRow("role_info.xml", role.level())) {
        role.set_exp(role.exp() - number(*row, "max_exp"));
        role.set_level(role.level() + 1);
    }
}

BattleSide monsterSide(const TableRow& monster, uint32_t id) {
    BattleSide side;
    side.id = id;
    side.name = monster.count("name") ? monster.at("name") : "";
    side.level = number(monster, "monster_level");
    out_base::BattleKnight hero;
    hero.set_id(1);
    hero.set_knight_info_id(number(monster, "knight_info_id_1"));
    hero.set_attack(number(monster, "attack"));
    hero.set_defend(number(monster, "defend"));
    side.knights.push_back(hero);
    return side;
}

}  // namespace devserver
