// Encoding vectors of the wire schema: records and messages built from text, written
// and read back byte for byte.
#include <string>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "WireTestSupport.h"

namespace {

using google::protobuf::Message;
using wiretest::bytesFromHex;
using wiretest::hexFromBytes;
using wiretest::newMessage;

struct Vector {
    const char* type;
    const char* text;  // the content in protobuf text form
    const char* hex;   // its encoding
};

const std::string kNineFF = "FF FF FF FF FF FF FF FF FF";

const Vector kVectors[] = {
    {"out_base.Card", "id: 5 type: 1", "08 05 10 01"},
    {"out_base.Role", "id: 1 defense_win_count: 2", "08 01 80 01 02"},
    {"out_base.Role", "id: 1 max_card_size: 300", "08 01 80 02 AC 02"},
    {"out_base.Knight", "id: 1 knight_info_id: 2", "08 01 50 02"},
    {"out_base.Equipment", "id: 1 equipment_info_id: 2", "08 01 38 02"},
    {"out_base.PreviewRole", "id: 3", "10 03"},
    {"out_base.BattleKnight", "id: 1 skill_info_ids: 3 skill_info_ids: 7 skill_info_ids: 9", "08 01 50 03 50 07 50 09"},
    {"out_base.Dungeon", "id: 7 status: 2", "08 07 10 02"},
    {"out_base.ArenaRole", "id: 5 first_hero_info_id: 300", "08 05 88 01 AC 02"},
    {"out_base.Mail", "id: 9 state: 1 key: 'a' key: 'b' value: 'x' value: 'y' mail_info_id: 24",
     "08 09 20 01 2A 01 61 2A 01 62 32 01 78 32 01 79 38 18"},
    {"out_base.FriendRole", "id: 3 name: 'A' level: 10 slot { slot: 1 knight { id: 2 } }",
     "08 03 12 01 41 18 0A 22 06 08 01 12 02 08 02"},
    {"out_base.Notice", "value: '1' value: '2' notice_info_id: 5", "12 01 31 12 01 32 18 05"},
    {"out_base.Notice", "", ""},
    {"out_base.SeptInfo", "id: 1 level: 2 size: 3 name: 'A' master: 'B' pk { id: 4 }",
     "08 01 10 02 18 03 22 01 41 2A 01 42 32 02 08 04"},
    {"out_base.Sept", "id: 0 position: 0 battletime: 0 state: 0 refresh_task: false",
     "08 00 10 00 98 01 00 A0 01 00 A8 01 00"},
    {"out_base.SeptTask", "id: 5 status: 3 progress: 100", "08 05 10 03 18 64"},
    {"out_base.SeptEvent", "type: 1 time: 1000 info: 'x' pk { id: 2 }", "08 01 10 E8 07 1A 01 78 22 02 08 02"},
    {"out_base.ItemUseCount", "item_info_id: 304", "08 B0 02"},
    {"out_base.ItemUseCountList", "list { item_info_id: 304 }", "0A 03 08 B0 02"},
    {"out_base.CostGoldOrder.CostPerHour", "hour: 13 amount: 200", "08 0D 10 C8 01"},
    {"out_base.CostGoldOrder", "day_time: 1 costs { hour: 13 amount: 200 }", "08 01 12 05 08 0D 10 C8 01"},
    {"out_base.SimpleRechargeOrder", "amount: 6 time: 1400000000", "09 00 00 00 00 00 00 18 40 10 80 9C C9 9B 05"},
    {"out_base.RankActivity.Award", "type: 1 value: 0 size: 500", "08 01 10 00 18 F4 03"},
    {"out_base.Currency", "type: MONEY value: 10", "08 02 10 0A"},
    {"brel.C2S_KeepAlive", "serial: 1", "08 01"},
    {"brel.C2S_Select", "role_id: 300", "08 AC 02"},
    {"brel.C2S_Flush",
     "is_get_role: false is_get_card: false is_get_slot: true is_get_item: false "
     "is_get_mail: false is_get_arena: false is_get_activity: false",
     "08 00 10 00 18 01 20 00 28 00 30 00 38 00"},
    {"brel.S2C_Login", "ret: 0 is_normal: true role_id: 5 role_id: 7", "08 00 10 01 18 05 18 07"},
    {"brel.S2C_GetRole", "role { id: 7 }", "0A 02 08 07"},
    {"brel.S2C_Guide", "ret: 0 guide_info_id: 2 exp: 6 money: 3 item_id: 5", "08 00 10 02 18 03 28 05 30 06"},
    {"brel.C2S_CreateSept", "name: 'abc' type: GOLD", "0A 03 61 62 63 10 01"},
    {"brel.C2S_GetCreateSeptColdDownTime", "", ""},
    {"brel.S2C_GetCreateSeptColdDownTime", "ret: 0 time: 300", "08 00 10 AC 02"},
    {"brel.C2S_GrantContribute", "member: 0 fourth: 0 third: 0 vice: 0 master: 0", "08 00 10 00 18 00 20 00 28 00"},
    {"brel.S2C_DeleteMember", "ret: 10023", "08 A7 4E"},
    {"brel.C2S_ExecuteSeptTask", "id: 5", "08 05"},
    {"brel.C2S_UpgradeSeptTechnology", "tech_id: 4", "08 04"},
    {"brel.S2C_GetSeptTechnologyList", "ret: 0 call_num: 2", "08 00 18 02"},
    {"brel.C2S_GetSeptEventList", "start_index: 0 end_index: 10", "08 00 10 0A"},
    {"brel.S2C_SeptBattleApply", "ret: 0", "08 00"},
    {"brel.S2C_AttSeptChallengeNotify", "position: 1 name: 'a' sept_name: 'b' seq: 2", "08 01 12 01 61 1A 01 62 20 02"},
    {"brel.S2C_DefSeptChallengeNotify", "seq: 2 sept_name: 'b' position: 1 name: 'a'", "08 02 12 01 62 18 01 22 01 61"},
    {"brel.C2S_UnEquipSeptSlot", "slot: 3 type: 1 flag: 0", "08 03 10 01 18 00"},
    {"brel.C2S_EquipSeptSlot", "slot: 12 role_slot: 2 type: 2", "08 0C 10 02 18 02"},
    {"brel.S2C_GetSeptSlotList", "ret: 0 attack_lineup {} defend_lineup {}", "08 00 12 00 1A 00"},
    {"brel.C2S_FinishActivity", "activity_info_id: 1001", "08 E9 07"},
    {"brel.S2C_FinishActivity", "ret: 0 activity_info_id: 1001 item_id: 7 item_id: 8", "08 00 10 E9 07 38 07 38 08"},
    {"brel.S2C_GetHandbook", "ret: 0 handbook_info_id: 5 handbook_info_id: 300", "08 00 10 05 10 AC 02"},
    {"brel.S2C_AddHandbook", "handbook_info_id: 5 handbook_info_id: 300", "08 05 08 AC 02"},
    {"brel.C2S_UseGiftCode", "code: ''", "0A 00"},
    {"brel.C2S_DrawCard", "draw_info_id: 2 draw_type: 0", "08 02 10 00"},
};

std::unique_ptr<Message> fromText(const Vector& v) {
    std::unique_ptr<Message> message = newMessage(v.type);
    if (message && !google::protobuf::TextFormat::ParseFromString(v.text, message.get())) return nullptr;
    return message;
}

TEST(WireEncoding, VectorsWriteAndReadBack) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(std::string(v.type) + " {" + v.text + "}");
        std::unique_ptr<Message> built = fromText(v);
        ASSERT_TRUE(built);
        ASSERT_TRUE(built->IsInitialized()) << built->InitializationErrorString();
        std::string written;
        ASSERT_TRUE(built->SerializeToString(&written));
        EXPECT_EQ(v.hex, hexFromBytes(written));

        std::unique_ptr<Message> parsed = newMessage(v.type);
        ASSERT_TRUE(parsed->ParseFromString(bytesFromHex(v.hex)));
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*built, *parsed));
        EXPECT_EQ(v.hex, hexFromBytes(parsed->SerializeAsString()));
    }
}

TEST(WireEncoding, NegativeInt32TakesTenBytes) {
    std::unique_ptr<Message> reply = newMessage("brel.S2C_DeleteMember");
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString("ret: -1", reply.get()));
    const std::string hex = "08 " + kNineFF + " 01";
    EXPECT_EQ(hex, hexFromBytes(reply->SerializeAsString()));

    std::unique_ptr<Message> parsed = newMessage("brel.S2C_DeleteMember");
    ASSERT_TRUE(parsed->ParseFromString(bytesFromHex(hex)));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*reply, *parsed));
}

struct Alternative {
    const char* type;
    const char* hex;        // another encoding of the content, e.g. packed
    const char* canonical;  // how the schema's classes write it
};

const Alternative kAlternatives[] = {
    {"brel.S2C_Login", "08 00 10 01 1A 02 05 07", "08 00 10 01 18 05 18 07"},
    {"brel.S2C_FinishActivity", "08 00 10 E9 07 3A 02 07 08", "08 00 10 E9 07 38 07 38 08"},
    {"brel.S2C_GetHandbook", "08 00 12 03 05 AC 02", "08 00 10 05 10 AC 02"},
    {"brel.S2C_AddHandbook", "0A 03 05 AC 02", "08 05 08 AC 02"},
    {"out_base.BattleKnight", "08 01 52 03 03 07 09", "08 01 50 03 50 07 50 09"},
    // fields out of number order; a singular field twice: the later value wins
    {"brel.S2C_Select", "10 07 08 00", "08 00 10 07"},
    {"brel.C2S_Select", "08 01 08 02", "08 02"},
    // a sub-record twice is merged
    {"brel.S2C_GetRole", "0A 02 08 07 0A 02 18 04", "0A 04 08 07 18 04"},
};

TEST(WireEncoding, AlternativeEncodingsReadAsTheCanonicalOne) {
    for (const Alternative& a : kAlternatives) {
        SCOPED_TRACE(std::string(a.type) + " " + a.hex);
        std::unique_ptr<Message> parsed = newMessage(a.type);
        ASSERT_TRUE(parsed);
        ASSERT_TRUE(parsed->ParseFromString(bytesFromHex(a.hex)));
        EXPECT_EQ(a.canonical, hexFromBytes(parsed->SerializeAsString()));
    }
}

struct Rejected {
    const char* type;
    const char* hex;
    const char* why;
};

const Rejected kRejected[] = {
    {"out_base.Card", "08 05", "required type missing"},
    {"out_base.Dungeon", "10 02", "required id missing"},
    {"out_base.FriendRole", "08 03 12 01 41 18 0A 22 04 08 01 12 00", "a slot's knight lacks its id"},
    {"out_base.SeptInfo", "08 01 10 02 18 03 22 01 41 2A 01 42 32 00", "pk lacks its id"},
    {"out_base.Sept", "08 00 10 00 A0 01 00 A8 01 00", "battletime missing"},
    {"brel.S2C_GetRole", "0A 00", "the role lacks its id"},
    {"brel.S2C_GetRole", "", "role missing"},
    {"brel.S2C_GetSeptSlotList", "08 00 12 00", "defend line-up missing"},
    {"brel.S2C_ExecuteSeptTask", "08 00 10 07 72 02 10 01", "a battle knight lacks its id"},
    {"brel.C2S_Flush", "", "seven required flags missing"},
    {"brel.C2S_UseGiftCode", "", "code missing"},
    {"brel.S2C_KeepAlive", "08", "truncated varint"},
    {"brel.C2S_Login", "0A 05 61 62", "string longer than the input"},
    {"brel.C2S_KeepAlive", "08 01 0C", "end-group tag at the top level"},
    {"brel.C2S_KeepAlive", "08 01 0F 00", "wire type 7"},
    {"out_base.Currency", "08 05 10 0A", "5 is no CurrencyType, so type stays unset"},
    {"brel.C2S_CreateSept", "0A 01 61 10 03", "3 is no CreateSeptType, so type stays unset"},
};

TEST(WireEncoding, IncompleteOrMalformedInputIsRejected) {
    for (const Rejected& r : kRejected) {
        SCOPED_TRACE(std::string(r.type) + " " + r.hex + ": " + r.why);
        std::unique_ptr<Message> parsed = newMessage(r.type);
        ASSERT_TRUE(parsed);
        const std::string bytes = bytesFromHex(r.hex);
        EXPECT_FALSE(parsed->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    }
}

struct Retained {
    const char* type;
    const char* hex;        // input with a field the type does not declare (or cannot take)
    const char* rewritten;  // known fields first, then the retained ones
};

const Retained kRetained[] = {
    {"brel.S2C_Select", "08 00 10 07 48 01", "08 00 10 07 48 01"},
    {"out_base.Friend", "08 05 10 07", "10 07 08 05"},
    {"out_base.PreviewRole", "08 09 10 03", "10 03 08 09"},
    {"out_base.Currency", "08 05 10 0A", "10 0A 08 05"},
    {"brel.C2S_CreateSept", "0A 01 61 10 03", "0A 01 61 10 03"},
    {"brel.C2S_KeepAlive", "08 01 12 02 AB CD 1D 01 02 03 04", "08 01 12 02 AB CD 1D 01 02 03 04"},
    {"brel.C2S_KeepAlive", "0A 01 61 08 01", "08 01 0A 01 61"},  // serial with the wrong wire type
};

TEST(WireEncoding, UnknownFieldsAndEnumValuesSurviveARoundTrip) {
    for (const Retained& r : kRetained) {
        SCOPED_TRACE(std::string(r.type) + " " + r.hex);
        std::unique_ptr<Message> parsed = newMessage(r.type);
        ASSERT_TRUE(parsed);
        ASSERT_TRUE(parsed->ParsePartialFromString(bytesFromHex(r.hex)));
        EXPECT_FALSE(parsed->GetReflection()->GetUnknownFields(*parsed).empty());
        EXPECT_EQ(r.rewritten, hexFromBytes(parsed->SerializePartialAsString()));
        EXPECT_EQ(bytesFromHex(r.rewritten).size(), parsed->ByteSizeLong());
    }
}

}  // namespace
