#include <gtest/gtest.h>

#include "ChatSenders.h"
#include "MailSenders.h"
#include "brel.pb.h"
#include "testsupport/SentFrames.h"

namespace {

using SocialSendersTest = SentFrameTest;

TEST_F(SocialSendersTest, ChatAndMailRequestsCarryTheirFields) {
    EXPECT_EQ(sent<brel::C2S_Chat_Request>([&] { return ChatSenders::sendChat_Request(2, "hi", nullptr); },
                                           brel::ID_C2S_Chat_Request),
              "type: 2 content: \"hi\"");
    EXPECT_EQ(sent<brel::C2S_Chat_Request>([&] { return ChatSenders::sendChat_Request(2, "", "bob"); },
                                           brel::ID_C2S_Chat_Request),
              "type: 2 content: \"\" reciver: \"bob\"");
    EXPECT_EQ(sent<brel::C2S_GetMail>(
                  [&] {
                      return MailSenders::sendGetMail({4, 5, 6});
                  },
                  brel::ID_C2S_GetMail),
              "id: 4 id: 5 id: 6");
}

}  // namespace
