#include <gtest/gtest.h>

#include <string>

#include "CCConfiguration.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDouble.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/GLTestContext.h"

using namespace engine;

namespace {

class CCConfigurationTest : public ::testing::Test {
protected:
    void TearDown() override { CCConfiguration::purgeConfiguration(); }
};

TEST_F(CCConfigurationTest, InitialValuesBeforeGPUInfo) {
    CCConfiguration* config = CCConfiguration::sharedConfiguration();
    EXPECT_EQ(config, CCConfiguration::sharedConfiguration());
    EXPECT_STREQ(config->getCString("engine.version"), "2.1.5");
    EXPECT_FALSE(config->getBool("engine.compiled_with_profiler", true));
    EXPECT_TRUE(config->getBool("engine.compiled_with_gl_state_cache", false));
    EXPECT_EQ(config->getMaxTextureSize(), 0);
    EXPECT_FALSE(config->supportsNPOT());
    EXPECT_FALSE(config->checkForGLExtension("GL_OES_vertex_array_object"));
    EXPECT_FALSE(config->checkForGLExtension(""));
}

TEST_F(CCConfigurationTest, TypedLookupsAndDefaults) {
    CCConfiguration* config = CCConfiguration::sharedConfiguration();
    config->setObject("test.string_number", CCString::create("30.5"));
    config->setObject("test.string_false", CCString::create("false"));
    config->setObject("test.float", CCFloat::create(2.5f));
    config->setObject("test.double", CCDouble::create(0.25));
    config->setObject("test.integer", CCInteger::create(7));
    config->setObject("test.bool", CCBool::create(true));

    struct NumberCase {
        const char* key;
        double expected;
    } numbers[] = {
        {"engine.fps", 60},    {"test.string_number", 30.5}, {"test.float", 60},
        {"test.double", 0.25}, {"test.integer", 7},          {"test.bool", 60},
    };
    for (const NumberCase& c : numbers) {
        EXPECT_DOUBLE_EQ(config->getNumber(c.key, 60), c.expected) << c.key;
    }
    EXPECT_FALSE(config->getBool("test.string_false", true));
    EXPECT_TRUE(config->getBool("test.bool", false));
    EXPECT_TRUE(config->getBool("test.integer", true)) << "an integer gives the default";
    EXPECT_FALSE(config->getBool("engine.display_fps", false));
    EXPECT_STREQ(config->getCString("test.integer", "fallback"), "fallback");
    EXPECT_STREQ(config->getCString("test.string_false", "fallback"), "false");
    EXPECT_NE(config->dumpInfo().find("test.string_number"), std::string::npos);
}

TEST_F(CCConfigurationTest, GatherGPUInfoFromTheContext) {
    ASSERT_TRUE(testsupport::currentGLContext());
    CCConfiguration* config = CCConfiguration::sharedConfiguration();
    config->gatherGPUInfo();
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    EXPECT_EQ(config->getMaxTextureSize(), maxSize);
    EXPECT_DOUBLE_EQ(config->getNumber("gl.max_texture_size"), maxSize);
    EXPECT_GT(config->getNumber("gl.max_texture_units"), 0);
    EXPECT_TRUE(config->supportsNPOT());
    EXPECT_TRUE(config->getBool("gl.supports_NPOT"));
    EXPECT_STREQ(config->getCString("gl.version"), reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    // Mesa has the OES vertex arrays and framebuffer discard, but no PVRTC.
    EXPECT_TRUE(config->getBool("gl.supports_vertex_array_object"));
    EXPECT_TRUE(config->getBool("gl.supports_discard_framebuffer"));
    EXPECT_FALSE(config->supportsPVRTC());
    EXPECT_TRUE(config->checkForGLExtension("GL_OES_mapbuffer"));
    EXPECT_FALSE(config->checkForGLExtension("GL_IMG_texture_compression_pvrtc"));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
