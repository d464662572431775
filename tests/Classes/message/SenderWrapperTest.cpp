#include "SenderWrapper.h"

#include <gtest/gtest.h>
#include <string>

#include "brel.pb.h"
#include "testsupport/SentFrames.h"

namespace {

using SenderWrapperTest = SentFrameTest;

TEST_F(SenderWrapperTest, LoginCarriesTheTokenAndTheCurrentServer) {
    SenderWrapper* s = SenderWrapper::getInstance();
    brel::C2S_Login login;
    ASSERT_TRUE(decode(
        sendOne([&] { return s->sendLogin("tok-1", true, "vesk_ios", "1.0.3", nullptr); }, brel::ID_C2S_Login), login));
    EXPECT_EQ(login.token(), "tok-1");
    EXPECT_TRUE(login.is_normal());
    EXPECT_EQ(login.sp(), "vesk_ios");
    EXPECT_EQ(login.version(), "1.0.3");
    EXPECT_EQ(login.server_id(), servers.getDefaultServerId());
    EXPECT_FALSE(login.has_mac());
    EXPECT_FALSE(login.has_ip());

    ASSERT_TRUE(decode(sendOne([&] { return s->sendLogin("t", false, "", "", ""); }, brel::ID_C2S_Login), login));
    EXPECT_TRUE(login.has_mac());
    EXPECT_EQ(login.mac(), "");
    EXPECT_TRUE(login.has_is_normal());
    EXPECT_FALSE(login.is_normal());
    EXPECT_FALSE(login.has_ip());
}

TEST_F(SenderWrapperTest, SessionRequestsCarryTheirFields) {
    SenderWrapper* s = SenderWrapper::getInstance();
    EXPECT_EQ(sent<brel::C2S_KeepAlive>([&] { return s->sendKeepAlive(); }, brel::ID_C2S_KeepAlive), "serial: 1");
    EXPECT_EQ(sent<brel::C2S_Create>([&] { return s->sendCreate("Ryn", 3); }, brel::ID_C2S_Create),
              "role_name: \"Ryn\" pick_card_info_id: 3");
}

// A request filled by its caller goes out under the id its type travels under.
TEST_F(SenderWrapperTest, ATypedRequestGoesOutUnderItsOwnId) {
    SenderWrapper* s = SenderWrapper::getInstance();
    brel::C2S_UseActiviteCode code;
    code.set_code("ABC-1");
    EXPECT_EQ(sent<brel::C2S_UseActiviteCode>([&] { return s->send(code); }, brel::ID_C2S_UseActiviteCode),
              "code: \"ABC-1\"");
    brel::C2S_DrawCard draw;
    draw.set_draw_info_id(2);
    draw.set_draw_type(1);
    EXPECT_EQ(sent<brel::C2S_DrawCard>([&] { return s->send(draw); }, brel::ID_C2S_DrawCard),
              "draw_info_id: 2 draw_type: 1");
    EXPECT_EQ(sent<brel::C2S_GetMonthCardConfig>([&] { return s->send(brel::C2S_GetMonthCardConfig()); },
                                                 brel::ID_C2S_GetMonthCardConfig),
              "");
}

TEST_F(SenderWrapperTest, FramesCarryTheRoleIdOnceKnown) {
    SenderWrapper* s = SenderWrapper::getInstance();
    s->header[2] = 4242;
    const std::string frame = sendOne([&] { return s->sendSelect(4242); }, brel::ID_C2S_Select);
    EXPECT_EQ(frameWord(frame, 2), 4242u);
    EXPECT_EQ(s->header[1], static_cast<uint32_t>(brel::ID_C2S_Select));
    s->header[2] = 0;
}

TEST_F(SenderWrapperTest, FailedSendsAreReportedAsFailures) {
    SenderWrapper* s = SenderWrapper::getInstance();
    connection.sendResult = 0;
    expectRefused([&] { return s->sendKeepAlive(); }, 1, "connection refuses");
    connection.sendResult = 1;
    brel::C2S_SubmitBug tooLong;
    tooLong.set_content(std::string(5000, 'x'));
    expectRefused([&] { return s->send(tooLong); }, 0, "message too long");
    EXPECT_EQ(s->header[1], static_cast<uint32_t>(brel::ID_C2S_SubmitBug));
}

}  // namespace
