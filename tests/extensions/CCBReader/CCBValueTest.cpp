#include <gtest/gtest.h>

#include "CCBReader/CCBRelativePositioning.h"
#include "CCBReader/CCBValue.h"
#include "base_nodes/CCNode.h"
#include "cocoa/CCAutoreleasePool.h"

using namespace engine;
using namespace engine::extension;

namespace {

class CCBValueTest : public ::testing::Test {
protected:
    void SetUp() override { CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override { CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(CCBValueTest, ValuesKeepTheirTypeAndTheirOwnText) {
    EXPECT_TRUE(CCBValue::create(true)->getBoolValue());
    EXPECT_FALSE(CCBValue::create(false)->getBoolValue());
    EXPECT_EQ(CCBValue::create(-7)->getIntValue(), -7);
    EXPECT_FLOAT_EQ(CCBValue::create(2.5f)->getFloatValue(), 2.5f);
    EXPECT_EQ(CCBValue::create(static_cast<unsigned char>(200))->getByteValue(), 200);
    char text[] = "abc";
    CCBValue* string = CCBValue::create(text);
    text[0] = 'x';
    EXPECT_STREQ(string->getStringValue(), "abc");
    EXPECT_EQ(string->getType(), kStringValue);

    testing::internal::CaptureStderr();
    EXPECT_EQ(CCBValue::create(2.5f)->getIntValue(), 0) << "another type answers zero";
    EXPECT_STREQ(CCBValue::create(3)->getStringValue(), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("mType == kStringValue"), std::string::npos);
}

TEST_F(CCBValueTest, RelativeScaleTypesLeaveScalesAtResolutionScaleOne) {
    CCNode* node = CCNode::create();
    for (int type : {0, 1, 7}) {
        setRelativeScale(node, 2, 3, type, "scale");
        EXPECT_FLOAT_EQ(node->getScaleX(), 2) << type;
        EXPECT_FLOAT_EQ(node->getScaleY(), 3) << type;
    }
}

}  // namespace
