// Behaviour of the generated classes that the client relies on beyond the bytes.
#include <string>
#include <vector>

#include <google/protobuf/stubs/common.h>
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include "brel.pb.h"

namespace {

TEST(GeneratedClasses, UnsetSubRecordReadsAsTheSharedDefaultInstance) {
    brel::S2C_GetRole reply;
    EXPECT_FALSE(reply.has_role());
    EXPECT_EQ(&out_base::Role::default_instance(), &reply.role());
    EXPECT_EQ(&out_base::Role::default_instance(), &brel::S2C_GetRole::default_instance().role());
    EXPECT_EQ(0u, reply.role().id());

    brel::S2C_Challenge challenge;
    EXPECT_EQ(&out_base::PreviewRole::default_instance(), &challenge.preview());
    EXPECT_EQ(&out_base::BattleRole::default_instance(), &challenge.own_role());
}

TEST(GeneratedClasses, FactoryPrototypesAreTheDefaultInstances) {
    google::protobuf::MessageFactory* factory = google::protobuf::MessageFactory::generated_factory();
    EXPECT_EQ(&brel::S2C_GetRole::default_instance(), factory->GetPrototype(brel::S2C_GetRole::descriptor()));
    EXPECT_EQ(&out_base::RankActivity_Branch::default_instance(),
              factory->GetPrototype(out_base::RankActivity_Branch::descriptor()));
    EXPECT_EQ(&brel::S2C_OpenTreasureBox_AwardUnit::default_instance(),
              factory->GetPrototype(brel::S2C_OpenTreasureBox::descriptor()->nested_type(0)));
    ASSERT_EQ(1, brel::C2S_CreateSept::descriptor()->enum_type_count());
    EXPECT_EQ("CreateSeptType", brel::C2S_CreateSept::descriptor()->enum_type(0)->name());
    EXPECT_EQ(0, brel::C2S_RecvSeptPointAward::descriptor()->field_count());
    EXPECT_TRUE(brel::C2S_RecvSeptPointAward::default_instance().IsInitialized());
}

TEST(GeneratedClasses, KeywordFieldNamesGetATrailingUnderscore) {
    // "friend" is a C++ keyword: protoc names its accessors friend_(), mutable_friend_() ...
    brel::S2C_AddFriend added;
    added.mutable_friend_()->set_id(12);
    EXPECT_TRUE(added.IsInitialized());
    brel::S2C_AddFriend parsed;
    ASSERT_TRUE(parsed.ParseFromString(added.SerializeAsString()));
    EXPECT_EQ(12u, parsed.friend_().id());

    brel::S2C_GetFriendList list;
    list.add_friend_()->set_id(1);
    EXPECT_EQ(1, list.friend__size());
}

TEST(GeneratedClasses, EnumFieldStartsAtItsFirstValue) {
    brel::C2S_CreateSept create;
    EXPECT_EQ(brel::C2S_CreateSept::GOLD, create.type());
    EXPECT_FALSE(create.has_type());
    out_base::Currency currency;
    EXPECT_EQ(out_base::GOLD, currency.type());
}

std::vector<std::string>* g_logged = nullptr;

void keepLogLine(google::protobuf::LogLevel level, const char*, int, const std::string& message) {
    if (g_logged != nullptr && level == google::protobuf::LOGLEVEL_ERROR) g_logged->push_back(message);
}

TEST(GeneratedClasses, InvalidUtf8IsLoggedAndDeliveredUnchanged) {
    std::vector<std::string> logged;
    g_logged = &logged;
    google::protobuf::LogHandler* previous = google::protobuf::SetLogHandler(keepLogLine);

    const std::string text("\xFF\xFE", 2);
    brel::C2S_Login login;
    login.set_token(text);
    login.set_is_normal(true);
    const std::string bytes = login.SerializeAsString();
    brel::C2S_Login parsed;
    const bool ok = parsed.ParseFromString(bytes);

    google::protobuf::SetLogHandler(previous);
    g_logged = nullptr;
    ASSERT_TRUE(ok);
    EXPECT_EQ(text, parsed.token());
    ASSERT_EQ(2u, logged.size());  // once writing, once parsing
    EXPECT_NE(std::string::npos, logged[0].find("invalid UTF-8"));
    EXPECT_NE(std::string::npos, logged[1].find("brel.C2S_Login.token"));
}

TEST(GeneratedClasses, ClearAndCopyOntoItself) {
    out_base::Card card;
    card.set_id(5);
    card.set_type(1);
    card.CopyFrom(card);
    EXPECT_EQ(5u, card.id());
    EXPECT_EQ(1u, card.type());
    ASSERT_TRUE(card.ParsePartialFromString(std::string("\x08\x05\x10\x01\x48\x01", 6)));
    card.Clear();
    EXPECT_FALSE(card.has_id());
    EXPECT_EQ(0u, card.ByteSizeLong());
    EXPECT_TRUE(card.unknown_fields().empty());
}

TEST(GeneratedClasses, MergeIntoItselfIsTheRuntimesFatalError) {
    out_base::Card card;
    card.set_id(5);
    EXPECT_THROW(card.MergeFrom(card), google::protobuf::FatalException);
}

TEST(GeneratedClasses, FieldsKeepTheirDeclaredNamesAndNumbers) {
    brel::S2C_GetSeptTechnologyList list;
    list.add_techlist()->set_tech_id(3);
    EXPECT_EQ("techList", list.GetDescriptor()->FindFieldByNumber(2)->name());
    // S2C_Guide declares field 6 third: its has-bit follows the declaration, its bytes the number.
    EXPECT_EQ(6, brel::S2C_Guide::descriptor()->field(2)->number());
}

}  // namespace
