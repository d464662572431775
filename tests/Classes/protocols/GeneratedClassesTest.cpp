// Behaviour of the generated classes that the client relies on beyond the bytes.
#include <gtest/gtest.h>

#include "brel.pb.h"

namespace {

TEST(GeneratedClasses, UnsetSubRecordReadsAsTheSharedDefaultInstance)
{
    brel::S2C_GetRole reply;
    EXPECT_FALSE(reply.has_role());
    EXPECT_EQ(&out_base::Role::default_instance(), &reply.role());
    EXPECT_EQ(&out_base::Role::default_instance(), &brel::S2C_GetRole::default_instance().role());
    EXPECT_EQ(0u, reply.role().id());

    brel::S2C_Challenge challenge;
    EXPECT_EQ(&out_base::PreviewRole::default_instance(), &challenge.preview());
    EXPECT_EQ(&out_base::BattleRole::default_instance(), &challenge.own_role());
}

TEST(GeneratedClasses, FactoryPrototypesAreTheDefaultInstances)
{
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

TEST(GeneratedClasses, KeywordFieldNamesGetATrailingUnderscore)
{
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

TEST(GeneratedClasses, EnumFieldStartsAtItsFirstValue)
{
    brel::C2S_CreateSept create;
    EXPECT_EQ(brel::C2S_CreateSept::GOLD, create.type());
    EXPECT_FALSE(create.has_type());
    out_base::Currency currency;
    EXPECT_EQ(out_base::GOLD, currency.type());
}

TEST(GeneratedClasses, ClearAndCopyOntoItself)
{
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

TEST(GeneratedClasses, FieldsKeepTheirDeclaredNamesAndNumbers)
{
    brel::S2C_GetSeptTechnologyList list;
    list.add_techlist()->set_tech_id(3);
    EXPECT_EQ("techList", list.GetDescriptor()->FindFieldByNumber(2)->name());
    // S2C_Guide declares field 6 third: its has-bit follows the declaration, its bytes the number.
    EXPECT_EQ(6, brel::S2C_Guide::descriptor()->field(2)->number());
}

}  // namespace
