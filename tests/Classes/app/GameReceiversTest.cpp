// The dispatch table the app fills: every server message has its receiver but the few that the
// client drops.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameReceivers.h"
#include "MessageDispatcher.h"
#include "brel.pb.h"

namespace {

TEST(GameReceiversTest, EveryServerMessageButTheDroppedOnesHasAReceiver) {
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    registerGameReceivers(*dispatcher);  // the table may hold them already: the same receivers stay
    const std::set<std::string> dropped = {
        "ID_S2C_SeptBattleEnd",     "ID_S2C_UseInviteCode",          "ID_S2C_GetInviteCode",
        "ID_S2C_UseGiftCode",       "ID_S2C_ReceiveWeiboAward",      "ID_S2C_GetGGBattleNext",
        "ID_S2C_WorldBattleNotify", "ID_S2C_ClearWorldBossBattleCD",
    };
    // The login exchange has the login handler's receivers; these stores come with their pages; these
    // replies only their dialog shows, and it hears them by their type (ReplySubscription).
    const std::set<std::string> elsewhere = {
        "ID_S2C_KeepAlive",          "ID_S2C_Login",           "ID_S2C_Create", "ID_S2C_Select",
        "ID_S2C_GetAwardModuleList", "ID_S2C_UseActiviteCode",
    };
    const google::protobuf::EnumDescriptor* ids = brel::ID_descriptor();
    int checked = 0;
    for (int i = 0; i < ids->value_count(); ++i) {
        const std::string name = ids->value(i)->name();
        if (name.compare(0, 7, "ID_S2C_") != 0 || elsewhere.count(name)) continue;
        const uint32_t id = uint32_t(ids->value(i)->number());
        EXPECT_EQ(dropped.count(name) == 0, dispatcher->receiverOf(id) != nullptr) << name;
        ++checked;
    }
    EXPECT_EQ(239 - int(elsewhere.size()), checked);
}

}  // namespace
