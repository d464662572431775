// The rotary table: its two award lists by table type, their refresh, and the draws, which take
// the tickets from the stack the client names and land on the cells in turn, one award a draw
// (a draw of 10 brings 10 awards), each giving the award its cell shows (the award table's kind: gold, money or an
// item, and its amount).
#include "devserver/RuleSupport.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const uint32_t kTicketItem = 3011;
const uint32_t kNormalTable = 1;
const uint32_t kCellCount = 8;
const uint32_t kGoldAward = 1;
const uint32_t kMoneyAward = 2;
const uint32_t kItemAward = 5;
const uint32_t kScorePerTicket = 10;
// What the second set of awards adds to the first's ids.
const uint32_t kSecondDeal = 20;

// The awards of the second table are the first's ids plus 10.
brel::S2C_GetTurnTableInfo tableOf(World& world, uint32_t type) {
    brel::S2C_GetTurnTableInfo table = world.state<brel::S2C_GetTurnTableInfo>();
    table.set_type(type);
    if (type == kNormalTable) return table;
    for (int i = 0; i < table.award_list_size(); ++i) table.set_award_list(i, table.award_list(i) + 10);
    return table;
}

uint32_t ticketsOf(uint32_t type, uint32_t drawType) {
    static const uint32_t kTickets[] = {1, 10, 50};
    if (drawType < 1 || drawType > 3) return 0;
    return kTickets[drawType - 1] * (type == kNormalTable ? 1 : 10);
}

// One award a draw: a draw of the honour table takes ten tickets.
uint32_t awardsOf(uint32_t type, uint32_t drawType) { return ticketsOf(type, drawType) / ticketsOf(type, 1); }

// The award row of the table's list that lies on the cell; null when none does.
const TableRow* awardOnCell(const brel::S2C_GetTurnTableInfo& table, uint32_t cell) {
    for (uint32_t id : table.award_list())
        if (const TableRow* row = tableRow("turntable_info.xml", id); row && number(*row, "index") == cell) return row;
    return nullptr;
}

// Gives the player the award of the row and writes it into the draw's award.
void giveAward(World& world, const TableRow& row, out_base::TurnTableAward& award, Replies& replies) {
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t size = number(row, "size");
    switch (number(row, "type")) {
        case kGoldAward:
            role.set_presented_gold(role.presented_gold() + size);
            award.set_gold(size);
            break;
        case kMoneyAward:
            role.set_unsafe_money(role.unsafe_money() + size);
            award.set_money(size);
            break;
        case kItemAward:
            award.mutable_item()->set_id(giveItem(world, number(row, "value"), size, replies));
            award.mutable_item()->set_size(size);
            break;
        default:
            break;
    }
}

void getTable(World& world, const Message& message, Replies& replies) {
    world.reply(tableOf(world, static_cast<const brel::C2S_GetTurnTableInfo&>(message).type()), replies);
}

// A refresh deals the tables' other set of awards: ids 1-8 give way to 21-28 (the honour table's
// 11-18 to 31-38), and the next refresh deals the first set again.
void refreshTable(World& world, const Message& message, Replies& replies) {
    for (uint32_t& id : *world.state<brel::S2C_GetTurnTableInfo>().mutable_award_list())
        id = id > kSecondDeal ? id - kSecondDeal : id + kSecondDeal;
    const brel::S2C_GetTurnTableInfo table =
        tableOf(world, static_cast<const brel::C2S_RefreshTurnTableInfo&>(message).type());
    brel::S2C_RefreshTurnTableInfo answer;
    answer.set_ret(brel::RET_OK);
    answer.set_type(table.type());
    for (uint32_t id : table.award_list()) answer.add_award_list(id);
    answer.set_refresh_times(table.refresh_times());
    world.reply(answer, replies);
}

// Takes the tickets from the named stack; false when it holds too few.
bool takeTickets(World& world, uint32_t itemId, uint32_t count, Replies& replies) {
    for (out_base::Item& item : *world.state<brel::S2C_GetItem>().mutable_item()) {
        if (item.id() != itemId || item.item_info_id() != kTicketItem || item.stack_size() < count) continue;
        item.set_stack_size(item.stack_size() - count);
        brel::S2C_SetItem changed;
        *changed.mutable_item() = item;
        world.reply(changed, replies);
        return true;
    }
    return false;
}

void drawTable(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_DrawTurnTableInfo&>(message);
    brel::S2C_DrawTurnTableInfo answer;
    answer.set_type(request.type());
    answer.set_draw_type(request.draw_type());
    answer.set_item_id(request.item_id());
    const uint32_t tickets = ticketsOf(request.type(), request.draw_type());
    if (tickets == 0 || !takeTickets(world, request.item_id(), tickets, replies)) {
        answer.set_ret(brel::RET_ERROR);
        world.reply(answer, replies);
        return;
    }
    brel::S2C_GetTurnTableInfo& table = world.state<brel::S2C_GetTurnTableInfo>();
    table.set_score(table.score() + tickets * kScorePerTicket);
    table.set_point(table.point() + tickets);
    const brel::S2C_GetTurnTableInfo drawn = tableOf(world, request.type());
    const uint32_t count = awardsOf(request.type(), request.draw_type());
    for (uint32_t i = 0; i < count; ++i) {
        out_base::TurnTableAward* award = answer.add_award_list();
        award->set_award_index((3 + 5 * i) % kCellCount + 1);
        if (const TableRow* row = awardOnCell(drawn, award->award_index())) giveAward(world, *row, *award, replies);
    }
    world.reply("S2C_GetRole", replies);
    answer.set_ret(brel::RET_OK);
    answer.set_score(table.score());
    answer.set_point(table.point());
    world.reply(answer, replies);
}

}  // namespace

void addTurnTableRules(World& world) {
    world.addRule("C2S_GetTurnTableInfo", getTable);
    world.addRule("C2S_RefreshTurnTableInfo", refreshTable);
    world.addRule("C2S_DrawTurnTableInfo", drawTable);
}

}  // namespace devserver
