// The command id each message type is sent or heard under, against the schema's own enum.
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "CommandTable.h"
#include "brel.pb.h"

namespace {

struct Listed {
    std::string name;
    uint32_t id;
    bool fromServer;
};

template <class Message>
Listed listed() {
    return {Message::descriptor()->name(), CommandOf<Message>::id, CommandOf<Message>::fromServer};
}

TEST(CommandIdsTest, EveryMessageOfTheEnumTravelsUnderItsOwnIdAndSide) {
    const CommandTable& table = CommandTable::instance();
    std::set<std::string> seen;
#define CLIENT_REQUEST(Name, Id) listed<brel::Name>(),
#define CLIENT_REPLY(Name, Id) listed<brel::Name>(),
    const Listed messages[] = {
#include "CommandMessages.inc"
    };
#undef CLIENT_REQUEST
#undef CLIENT_REPLY
    for (const Listed& message : messages) {
        EXPECT_EQ(table.idOf(message.name), message.id) << message.name;
        EXPECT_EQ(message.name.rfind("S2C_", 0) == 0, message.fromServer) << message.name;
        EXPECT_TRUE(seen.insert(message.name).second) << message.name << " is listed twice";
    }
    // Every id whose message the schema holds is listed: none is left to a hand-typed id.
    int withMessage = 0;
    for (const auto& entry : table.entries()) {
        if (!entry.second.prototype) continue;
        ++withMessage;
        EXPECT_EQ(1u, seen.count(entry.second.messageName)) << entry.second.idName;
    }
    EXPECT_EQ(withMessage, int(seen.size()));
    EXPECT_GT(withMessage, 400);
}

TEST(CommandIdsTest, TheSessionsMessagesKeepTheirKnownIds) {
    EXPECT_EQ(90002u, CommandOf<brel::C2S_Login>::id);
    EXPECT_FALSE(CommandOf<brel::C2S_Login>::fromServer);
    EXPECT_EQ(90003u, CommandOf<brel::S2C_Login>::id);
    EXPECT_TRUE(CommandOf<brel::S2C_Login>::fromServer);
    EXPECT_EQ(uint32_t(brel::ID_C2S_UseActiviteCode), CommandOf<brel::C2S_UseActiviteCode>::id);
}

}  // namespace
