#include <gtest/gtest.h>

#include "cocoa/CCObject.h"
#include "support/TypeInfo.h"

namespace engine {

namespace {

class Sample : public TypeInfo {
public:
    unsigned int getClassTypeInfo() override {
        static const unsigned int id = classIdOf(typeid(*this));
        return id;
    }
};

}  // namespace

TEST(TypeInfoTest, HashMultipliesThenXorsUpperCasedBytes) {
    EXPECT_EQ(TypeInfo::getHashCodeByString(""), 0u);
    EXPECT_EQ(TypeInfo::getHashCodeByString("a"), static_cast<unsigned int>('A'));
    EXPECT_EQ(TypeInfo::getHashCodeByString("ab"), (65u * 16777619u) ^ 66u);
    EXPECT_EQ(TypeInfo::getHashCodeByString("N6engine10CCDirectorE"), 0x981543ccu);
    EXPECT_EQ(TypeInfo::getHashCodeByString("N6engine10CCCallFuncE"), 0xf5ac51aeu);
    EXPECT_EQ(TypeInfo::getHashCodeByString("abc"), TypeInfo::getHashCodeByString("ABC"));
}

TEST(TypeInfoTest, ClassIdComesFromTheRunTimeTypeName) {
    EXPECT_STREQ(typeid(CCObject).name(), "N6engine8CCObjectE");
    Sample s;
    EXPECT_EQ(s.getClassTypeInfo(), TypeInfo::getHashCodeByString(typeid(Sample).name()));
    EXPECT_EQ(s.getClassTypeInfo(), s.getClassTypeInfo());
}

}  // namespace engine
