#include "devserver/BattleResolver.h"

#include "devserver/World.h"

#include "brel.pb.h"

#include <json/reader.h>
#include <json/value.h>
#include <tinyxml2.h>

#include <fstream>

namespace devserver {

namespace {

const uint32_t kShareByLevel = 5;

int attribute(const tinyxml2::XMLElement* row, const char* name) { return row->IntAttribute(name, 0); }

bool openTable(tinyxml2::XMLDocument& document, const std::string& path, std::string& error) {
    if (document.LoadFile(path.c_str()) == tinyxml2::XML_SUCCESS && document.RootElement()) return true;
    error = "cannot read the table " + path;
    return false;
}

const out_base::Knight* findKnight(const brel::S2C_GetCard& cards, uint32_t id) {
    for (const out_base::Knight& knight : cards.equipped_knight())
        if (knight.id() == id) return &knight;
    return nullptr;
}

}  // namespace

uint32_t BattleSide::attack() const {
    uint32_t total = base;
    for (const out_base::BattleKnight& knight : knights) total += knight.attack();
    return total;
}

uint32_t BattleSide::defend() const {
    uint32_t total = base;
    for (const out_base::BattleKnight& knight : knights) total += knight.defend();
    return total;
}

bool BattleResolver::load(const std::string& tablesDirectory, const std::string& worldDirectory, std::string& error) {
    return loadKnights(tablesDirectory + "/knight_info.xml", error) &&
           loadTasks(tablesDirectory + "/task_info.xml", error) &&
           loadMonsters(worldDirectory + "/battles.json", error) &&
           loadCopyFights(tablesDirectory + "/dungeon_info.xml", error) &&
           loadCopyFights(tablesDirectory + "/primary_dungeon_info.xml", error) &&
           loadCopyMonsters(tablesDirectory + "/monster_info.xml", error);
}

bool BattleResolver::loadKnights(const std::string& path, std::string& error) {
    tinyxml2::XMLDocument document;
    if (!openTable(document, path, error)) return false;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        m_knights[uint32_t(attribute(row, "id"))] = {
            attribute(row, "init_min_attack"), attribute(row, "min_attack_growth"), attribute(row, "init_min_defend"),
            attribute(row, "min_defend_growth"), attribute(row, "skill_info_id_1")};
    }
    return true;
}

bool BattleResolver::loadTasks(const std::string& path, std::string& error) {
    tinyxml2::XMLDocument document;
    if (!openTable(document, path, error)) return false;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        TaskRow task;
        task.id = uint32_t(attribute(row, "id"));
        task.frontTaskId = uint32_t(attribute(row, "front_task_id"));
        task.completeType = attribute(row, "complete_type");
        task.completeValue = attribute(row, "complete_val");
        task.cost = attribute(row, "consumption_val");
        task.exp = attribute(row, "award_val_1");
        task.money = attribute(row, "award_val_2");
        m_tasks[task.id] = task;
    }
    return true;
}

bool BattleResolver::loadMonsters(const std::string& path, std::string& error) {
    std::ifstream file(path);
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string why;
    if (!file || !Json::parseFromStream(reader, file, &root, &why)) {
        error = "cannot read " + path + ": " + why;
        return false;
    }
    const Json::Value& tasks = root["tasks"];
    for (const std::string& id : tasks.getMemberNames()) {
        const Json::Value& entry = tasks[id];
        BattleSide side;
        side.id = uint32_t(std::stoul(id));
        side.name = entry["name"].asString();
        side.level = entry["level"].asUInt();
        side.base = side.level * kShareByLevel;
        uint32_t knightId = 1;
        for (const Json::Value& monster : entry["knights"]) {
            out_base::BattleKnight knight;
            knight.set_id(knightId++);
            knight.set_knight_info_id(monster["knight_info_id"].asUInt());
            knight.set_attack(monster["attack"].asUInt());
            knight.set_defend(monster["defend"].asUInt());
            for (const Json::Value& skill : monster["skills"]) knight.add_skill_info_ids(skill.asUInt());
            side.knights.push_back(knight);
        }
        m_monsters[side.id] = side;
        if (entry.isMember("drop_knight")) m_dropKnights[side.id] = entry["drop_knight"].asUInt();
    }
    return true;
}

// A copy's fight is won over the monster its row names as the value to complete.
bool BattleResolver::loadCopyFights(const std::string& path, std::string& error) {
    tinyxml2::XMLDocument document;
    if (!openTable(document, path, error)) return false;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row"))
        m_copyFightMonsters[uint32_t(attribute(row, "id"))] = uint32_t(attribute(row, "complete_val"));
    return true;
}

// A monster's totals are shared out evenly among its knights.
bool BattleResolver::loadCopyMonsters(const std::string& path, std::string& error) {
    tinyxml2::XMLDocument document;
    if (!openTable(document, path, error)) return false;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        BattleSide side;
        side.id = uint32_t(attribute(row, "id"));
        side.name = row->Attribute("name") ? row->Attribute("name") : "";
        side.level = uint32_t(attribute(row, "monster_level"));
        std::vector<uint32_t> knightIds;
        for (const char* column : {"knight_info_id_1", "knight_info_id_2"})
            if (attribute(row, column) > 0) knightIds.push_back(uint32_t(attribute(row, column)));
        for (size_t i = 0; i < knightIds.size(); ++i) {
            out_base::BattleKnight knight;
            knight.set_id(uint32_t(i + 1));
            knight.set_knight_info_id(knightIds[i]);
            knight.set_attack(uint32_t(attribute(row, "attack")) / uint32_t(knightIds.size()));
            knight.set_defend(uint32_t(attribute(row, "defend")) / uint32_t(knightIds.size()));
            side.knights.push_back(knight);
        }
        m_copyMonsters[side.id] = side;
    }
    return true;
}

BattleSide BattleResolver::playerSide(World& world) const {
    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    const brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    BattleSide side;
    side.id = role.id();
    side.name = role.name();
    side.level = role.level();
    side.base = role.level() * kShareByLevel;
    for (const out_base::Slot& slot : world.state<brel::S2C_GetSlotList>().slot()) {
        const out_base::Knight* knight = slot.has_knight_id() ? findKnight(cards, slot.knight_id()) : nullptr;
        const auto row = knight ? m_knights.find(knight->knight_info_id()) : m_knights.end();
        if (row == m_knights.end()) continue;
        const int growth = int(knight->level() > 0 ? knight->level() - 1 : 0);
        out_base::BattleKnight hero;
        hero.set_id(knight->id());
        hero.set_knight_info_id(knight->knight_info_id());
        hero.set_attack(uint32_t(row->second.minAttack + row->second.attackGrowth * growth));
        hero.set_defend(uint32_t(row->second.minDefend + row->second.defendGrowth * growth));
        if (row->second.skill > 0) hero.add_skill_info_ids(uint32_t(row->second.skill));
        side.knights.push_back(hero);
    }
    return side;
}

bool BattleResolver::taskMonsters(uint32_t taskId, BattleSide& side) const {
    const auto found = m_monsters.find(taskId);
    if (found == m_monsters.end()) return false;
    side = found->second;
    return true;
}

bool BattleResolver::copyMonsters(uint32_t fightId, BattleSide& side) const {
    const auto fight = m_copyFightMonsters.find(fightId);
    const auto found = fight == m_copyFightMonsters.end() ? m_copyMonsters.end() : m_copyMonsters.find(fight->second);
    if (found == m_copyMonsters.end()) return false;
    side = found->second;
    return true;
}

uint32_t BattleResolver::taskDropKnight(uint32_t taskId) const {
    const auto found = m_dropKnights.find(taskId);
    return found == m_dropKnights.end() ? 0 : found->second;
}

bool BattleResolver::playerWins(const BattleSide& player, const BattleSide& opponent) {
    return player.attack() > opponent.defend();
}

void BattleResolver::fillRole(const BattleSide& side, out_base::BattleRole& role) {
    role.set_id(side.id);
    role.set_name(side.name);
    role.set_level(side.level);
    role.set_attack(side.attack());
    role.set_defend(side.defend());
    role.set_beauty_attack(0);
    role.set_beauty_defend(0);
}

void BattleResolver::fillMonster(const BattleSide& side, out_base::BattleMonster& monster) {
    monster.set_id(side.id);
    monster.set_name(side.name);
    monster.set_level(side.level);
    monster.set_attack(side.attack());
    monster.set_defend(side.defend());
}

const BattleResolver::TaskRow* BattleResolver::taskRow(uint32_t id) const {
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() ? nullptr : &found->second;
}

const BattleResolver::TaskRow* BattleResolver::nextTask(uint32_t id) const {
    for (const auto& entry : m_tasks)
        if (entry.second.frontTaskId == id && id != 0) return &entry.second;
    return nullptr;
}

}  // namespace devserver
