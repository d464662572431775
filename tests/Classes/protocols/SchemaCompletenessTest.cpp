// The schema as a whole: its files, counts, command ids and the id-to-type table.
#include <set>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "brel.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FileDescriptor;

const FileDescriptor* outBaseFile() { return out_base::Role::descriptor()->file(); }
const FileDescriptor* brelFile() { return brel::C2S_Login::descriptor()->file(); }

int nestedMessageCount(const FileDescriptor* file) {
    int count = 0;
    for (int i = 0; i < file->message_type_count(); ++i) count += file->message_type(i)->nested_type_count();
    return count;
}

size_t serializedSize(const FileDescriptor* file) {
    google::protobuf::FileDescriptorProto proto;
    file->CopyTo(&proto);
    return proto.ByteSizeLong();
}

TEST(SchemaCompleteness, RecordFile) {
    const FileDescriptor* file = outBaseFile();
    EXPECT_EQ("out_base.proto", file->name());
    EXPECT_EQ("out_base", file->package());
    EXPECT_EQ(0, file->dependency_count());
    EXPECT_EQ(76, file->message_type_count());
    EXPECT_EQ(6, nestedMessageCount(file));
    EXPECT_EQ("User", file->message_type(0)->name());
    EXPECT_EQ("TurnTablePointSortInfo", file->message_type(75)->name());
    ASSERT_EQ(3, file->enum_type_count());
    EXPECT_EQ("CardType", file->enum_type(0)->name());
    EXPECT_EQ("MailState", file->enum_type(1)->name());
    EXPECT_EQ("CurrencyType", file->enum_type(2)->name());
    EXPECT_EQ("RankActivity.Branch",
              file->FindMessageTypeByName("RankActivity")->nested_type(2)->full_name().substr(sizeof("out_base.") - 1));
    EXPECT_EQ(11194u, serializedSize(file));
}

TEST(SchemaCompleteness, MessageFile) {
    const FileDescriptor* file = brelFile();
    EXPECT_EQ("brel.proto", file->name());
    EXPECT_EQ("brel", file->package());
    ASSERT_EQ(1, file->dependency_count());
    EXPECT_EQ("out_base.proto", file->dependency(0)->name());
    EXPECT_EQ(426, file->message_type_count());
    EXPECT_EQ(4, nestedMessageCount(file));
    EXPECT_EQ("C2S_KeepAlive", file->message_type(0)->name());
    EXPECT_EQ("S2C_EndSeptPointBattleInfo", file->message_type(425)->name());
    ASSERT_EQ(3, file->enum_type_count());
    EXPECT_EQ("RET", file->enum_type(0)->name());
    EXPECT_EQ(153, file->enum_type(0)->value_count());
    EXPECT_EQ("ID", file->enum_type(1)->name());
    EXPECT_EQ(429, file->enum_type(1)->value_count());
    EXPECT_EQ("LISTTYPE", file->enum_type(2)->name());
    EXPECT_EQ(3, file->enum_type(2)->value_count());
    const Descriptor* box = file->FindMessageTypeByName("S2C_OpenTreasureBox");
    ASSERT_EQ(1, box->nested_type_count());
    EXPECT_EQ("brel.S2C_OpenTreasureBox.AwardUnit", box->nested_type(0)->full_name());
}

TEST(SchemaCompleteness, MessageFileSizeDiffersOnlyByTheEnumTypedCreateSeptType) {
    // The message tables declare C2S_CreateSept.type with its nested enum type; the stated
    // descriptor size of brel.proto (52,513 bytes) is that of the same file with a plain
    // uint32 there, i.e. without the field's type name ".brel.C2S_CreateSept.CreateSeptType".
    google::protobuf::FileDescriptorProto proto;
    brelFile()->CopyTo(&proto);
    EXPECT_EQ(52550u, proto.ByteSizeLong());
    google::protobuf::FieldDescriptorProto* type = nullptr;
    for (auto& message : *proto.mutable_message_type())
        if (message.name() == "C2S_CreateSept") type = message.mutable_field(1);
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(".brel.C2S_CreateSept.CreateSeptType", type->type_name());
    type->set_type(google::protobuf::FieldDescriptorProto::TYPE_UINT32);
    type->clear_type_name();
    EXPECT_EQ(52513u, proto.ByteSizeLong());
}

TEST(SchemaCompleteness, EnumValuesWhereTheRunsMeet) {
    struct Value {
        const char* name;
        int number;
    };
    const Value ids[] = {{"ID_C2S_KeepAlive", 90000},
                         {"ID_S2C_Chat_Request", 90101},
                         {"ID_S2C_Chat", 100016},
                         {"ID_S2C_AddDungeon", 100038},
                         {"ID_C2S_ExecuteDungeon", 100040},
                         {"ID_S2C_ResetPosition", 100077},
                         {"ID_C2S_GetSeptTask", 110078},
                         {"ID_S2C_GetSeptTask", 100078},
                         {"ID_C2S_QuitSept", 100087},
                         {"ID_S2C_QuitSept", 100089},
                         {"ID_S2C_SeptBattlePoint", 100098},
                         {"ID_C2S_SeptBattleChallenge", 120001},
                         {"ID_S2C_GetMoneyTreeAward", 120079},
                         {"ID_C2S_UseActiviteCode", 120081},
                         {"ID_S2C_UpdateSeptPointBattleScore", 120246}};
    const EnumDescriptor* id = brel::ID_descriptor();
    for (const Value& v : ids) {
        SCOPED_TRACE(v.name);
        ASSERT_NE(nullptr, id->FindValueByName(v.name));
        EXPECT_EQ(v.number, id->FindValueByName(v.name)->number());
    }
    for (int unused : {90102, 100039, 100088, 120080, 120247})
        EXPECT_EQ(nullptr, id->FindValueByNumber(unused)) << unused;

    const Value rets[] = {{"RET_OK", 0},
                          {"RET_VERSION_IS_INVALID", 3},
                          {"RET_IS_MAX_CARD_SIZE", 10001},
                          {"RET_INVALID_GIFT_CODE", 10043},
                          {"RET_DEAD_BATTLE_FINISH", 10050},
                          {"RET_AWARD_ALREADY_REWARDED", 10054},
                          {"RET_MAX_CARD_SIZE", 10101},
                          {"RET_OVER_ITEM_USE_COUNT", 10103},
                          {"RET_IS_MAX_BAG_SIZE", 10105},
                          {"RET_USER_FREEZED", 10140},
                          {"RET_SEPT_POINT_BATTLE_JOIN_TIMEUP", 10161}};
    for (const Value& v : rets) {
        SCOPED_TRACE(v.name);
        ASSERT_NE(nullptr, brel::RET_descriptor()->FindValueByName(v.name));
        EXPECT_EQ(v.number, brel::RET_descriptor()->FindValueByName(v.name)->number());
    }
    EXPECT_EQ(nullptr, brel::RET_descriptor()->FindValueByNumber(10104));
    EXPECT_EQ(1, brel::LIST_ALLMEMBER);
    EXPECT_EQ(3, brel::LIST_HASPOSITION);
    EXPECT_EQ(-1, out_base::DrawCardStatus::LEFT_NOT_LIMITED);
    EXPECT_EQ(-2, out_base::DrawCardStatus::LEFT_NOT_AVAILABLE);
    EXPECT_TRUE(brel::C2S_CreateSept_CreateSeptType_IsValid(2));
    EXPECT_FALSE(brel::C2S_CreateSept_CreateSeptType_IsValid(3));
}

TEST(SchemaCompleteness, EveryIdNamesAMessageExceptThreeAndEveryMessageHasAnId) {
    const std::set<std::string> messageless = {"ID_S2C_GetFightRole", "ID_S2C_GetGGBattleNext",
                                               "ID_S2C_WorldBattleNotify"};
    const CommandTable& table = CommandTable::instance();
    ASSERT_EQ(429u, table.entries().size());
    int requests = 0;
    int serverMessages = 0;
    for (const auto& item : table.entries()) {
        const CommandTable::Entry& entry = item.second;
        SCOPED_TRACE(entry.idName);
        const std::string prefix = entry.idName.substr(0, 7);
        ASSERT_TRUE(prefix == "ID_C2S_" || prefix == "ID_S2C_");
        (prefix == "ID_C2S_" ? requests : serverMessages)++;
        if (messageless.count(entry.idName)) {
            EXPECT_TRUE(entry.messageName.empty());
            EXPECT_EQ(nullptr, entry.create());
            continue;
        }
        ASSERT_EQ(entry.idName.substr(3), entry.messageName);
        std::unique_ptr<google::protobuf::Message> message = entry.create();
        ASSERT_NE(nullptr, message);
        EXPECT_EQ("brel." + entry.messageName, message->GetTypeName());
        EXPECT_EQ(entry.id, table.idOf(entry.messageName));
    }
    EXPECT_EQ(190, requests);
    EXPECT_EQ(239, serverMessages);

    const FileDescriptor* file = brelFile();
    for (int i = 0; i < file->message_type_count(); ++i)
        EXPECT_NE(0u, table.idOf(file->message_type(i)->name())) << file->message_type(i)->name();
}

TEST(SchemaCompleteness, CommandTableLookups) {
    const CommandTable& table = CommandTable::instance();
    ASSERT_NE(nullptr, table.find(brel::ID_C2S_Login));
    std::unique_ptr<google::protobuf::Message> login = table.find(brel::ID_C2S_Login)->create();
    EXPECT_NE(nullptr, dynamic_cast<brel::C2S_Login*>(login.get()));
    EXPECT_EQ(100078u, table.idOf("S2C_GetSeptTask"));
    EXPECT_EQ(110078u, table.idOf("C2S_GetSeptTask"));
    EXPECT_EQ(nullptr, table.find(100039));
    EXPECT_EQ(nullptr, table.find(0));
    EXPECT_EQ(0u, table.idOf("AwardUnit"));
    EXPECT_EQ(0u, table.idOf("S2C_OpenTreasureBox.AwardUnit"));
}

TEST(SchemaCompleteness, ResultCodeIsFieldOneOfEveryReplyThatHasOne) {
    const FileDescriptor* file = brelFile();
    int withRet = 0;
    for (int i = 0; i < file->message_type_count(); ++i) {
        const Descriptor* type = file->message_type(i);
        const google::protobuf::FieldDescriptor* ret = type->FindFieldByName("ret");
        if (ret == nullptr) continue;
        SCOPED_TRACE(type->name());
        EXPECT_EQ(0, type->name().compare(0, 4, "S2C_"));
        EXPECT_EQ(1, ret->number());
        EXPECT_TRUE(ret->is_required());
        EXPECT_EQ(type->name() == "S2C_DeleteMember" ? google::protobuf::FieldDescriptor::TYPE_INT32
                                                     : google::protobuf::FieldDescriptor::TYPE_UINT32,
                  ret->type());
        ++withRet;
    }
    EXPECT_EQ(175, withRet);
}

}  // namespace
