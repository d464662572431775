// The server-to-client ids the dispatcher accepts receivers for, against the schema's own enum.
#include <cstdint>
#include <string>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "ServerMessageIds.h"
#include "brel.pb.h"

namespace {

TEST(ServerMessageIdsTest, EveryIdOfTheEnumIsAServerIdExactlyWhenItsNameSaysSo) {
    const google::protobuf::EnumDescriptor* ids = brel::ID_descriptor();
    int serverIds = 0;
    for (int i = 0; i < ids->value_count(); ++i) {
        const google::protobuf::EnumValueDescriptor* value = ids->value(i);
        const bool named = value->name().rfind("ID_S2C_", 0) == 0;
        serverIds += named ? 1 : 0;
        EXPECT_EQ(named, isServerMessageId(uint32_t(value->number()))) << value->name();
    }
    EXPECT_EQ(239, serverIds);
}

TEST(ServerMessageIdsTest, IdsOutsideTheEnumAreNotServerIds) {
    // Around the first and last server ids, gaps in the blocks, the reply codes' numbers.
    for (uint32_t id : {0u, 1u, 10161u, 89999u, 90102u, 100039u, 100088u, 120080u, 120247u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(isServerMessageId(id)) << id;
    }
    EXPECT_TRUE(isServerMessageId(brel::ID_S2C_KeepAlive));
    EXPECT_FALSE(isServerMessageId(brel::ID_C2S_KeepAlive));
}

}  // namespace
