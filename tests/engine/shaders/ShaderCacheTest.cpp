#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CCDirector.h"

#include "kmath/kmath.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "testsupport/GLTestContext.h"

using namespace engine;

namespace {

class ShaderCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::currentGLContext());
        ccGLInvalidateStateCache();
        // The tests check the errors of their own calls, not one an earlier user of the context left.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    void TearDown() override {
        CCShaderCache::purgeSharedShaderCache();
        ccGLInvalidateStateCache();
    }
};

struct ExpectedProgram {
    const char* key;
    int position, color, texCoord;
};

TEST_F(ShaderCacheTest, BuiltinProgramsLinkWithTheirAttributes) {
    const ExpectedProgram programs[] = {
        {"ShaderPositionTextureColor", 0, 1, 2},    {"ShaderPositionTextureColorAlphaTest", 0, 1, 2},
        {"ShaderPositionColor", 0, 1, -1},          {"ShaderPositionTexture", 0, -1, 2},
        {"ShaderPositionTexture_uColor", 0, -1, 2}, {"ShaderPositionTextureA8Color", 0, 1, 2},
        {"ShaderPosition_uColor", 0, -1, -1},       {"ShaderPositionLengthTextureColor", 0, 1, -1},
    };
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    for (const ExpectedProgram& expected : programs) {
        SCOPED_TRACE(expected.key);
        CCGLProgram* program = cache->programForKey(expected.key);
        ASSERT_NE(program, nullptr);
        const GLuint id = program->getProgram();
        GLint linked = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE);
        EXPECT_EQ(glGetAttribLocation(id, "a_position"), expected.position);
        EXPECT_EQ(glGetAttribLocation(id, "a_color"), expected.color);
        EXPECT_EQ(glGetAttribLocation(id, "a_texCoord"), expected.texCoord);
        EXPECT_NE(program->getUniformLocation(kCCUniformMVPMatrix), -1);
        EXPECT_FALSE(program->usesTime());
    }
    CCGLProgram* disc = cache->programForKey("ShaderPositionLengthTextureColor");
    EXPECT_EQ(glGetAttribLocation(disc->getProgram(), "a_texcoord"), 2);
    EXPECT_EQ(cache->programForKey("NoSuchProgram"), nullptr);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderCacheTest, PurgeBuildsFreshPrograms) {
    CCGLProgram* before = CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionColor");
    before->retain();
    CCShaderCache::purgeSharedShaderCache();
    CCGLProgram* after = CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionColor");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_NE(after->getProgram(), before->getProgram());
    EXPECT_EQ(before->retainCount(), 1u);
    before->release();
}

TEST_F(ShaderCacheTest, UniformCacheSendsOnlyChanges) {
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTexture_uColor");
    program->use();
    const GLint color = glGetUniformLocation(program->getProgram(), "u_color");
    ASSERT_NE(color, -1);
    GLfloat first[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    GLfloat second[4] = {1.0f, 0.5f, 0.75f, 1.0f};
    EXPECT_TRUE(program->updateUniformLocation(color, first, sizeof(first)));
    EXPECT_FALSE(program->updateUniformLocation(color, first, sizeof(first)));
    EXPECT_TRUE(program->updateUniformLocation(color, second, sizeof(second)));
    EXPECT_FALSE(program->updateUniformLocation(-1, first, sizeof(first)));

    // A repeat of the cached value does not reach GL: overwrite GL behind the cache's back.
    program->setUniformLocationWith4f(color, 0.1f, 0.2f, 0.3f, 0.4f);
    glUniform4f(color, 0.9f, 0.9f, 0.9f, 0.9f);
    program->setUniformLocationWith4f(color, 0.1f, 0.2f, 0.3f, 0.4f);
    GLfloat sent[4] = {};
    glGetUniformfv(program->getProgram(), color, sent);
    EXPECT_FLOAT_EQ(sent[0], 0.9f);
    program->setUniformLocationWith4f(color, 0.5f, 0.2f, 0.3f, 0.4f);
    glGetUniformfv(program->getProgram(), color, sent);
    EXPECT_FLOAT_EQ(sent[0], 0.5f);
}

TEST_F(ShaderCacheTest, BuiltinsSendProjectionTimesModelview) {
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionColor");
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmMat4 scale;
    kmMat4Identity(&scale);
    scale.mat[0] = 2;
    kmGLMultMatrix(&scale);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    kmGLTranslate(3, 0, 0);
    program->use();
    program->setUniformsForBuiltins();
    GLfloat mvp[16] = {};
    glGetUniformfv(program->getProgram(), program->getUniformLocation(kCCUniformMVPMatrix), mvp);
    EXPECT_FLOAT_EQ(mvp[0], 2.0f);
    EXPECT_FLOAT_EQ(mvp[12], 6.0f);
}

TEST_F(ShaderCacheTest, AProgramAskedForBeforeAllAreBuiltIsKept) {
    CCShaderCache* cache = CCShaderCache::sharedShaderCache();
    CCGLProgram* sprites = cache->programForKey(kCCShader_PositionTextureColor);
    ASSERT_NE(sprites, nullptr);
    EXPECT_EQ(cache->programForKey(kCCShader_PositionTextureColor), sprites);
    cache->loadDefaultShaders();
    EXPECT_EQ(cache->programForKey(kCCShader_PositionTextureColor), sprites);
    EXPECT_TRUE(glIsProgram(sprites->getProgram()));
    EXPECT_EQ(cache->programForKey(nullptr), nullptr);
    // Programs of the sprite vertex shader take eye-space corners; the others keep the modelview.
    EXPECT_TRUE(sprites->placesByMVPOnly());
    EXPECT_FALSE(cache->programForKey(kCCShader_PositionColor)->placesByMVPOnly());
}

TEST_F(ShaderCacheTest, OnlyTheTimeUniformsAProgramHasAreSent) {
    CCGLProgram* program = new CCGLProgram();
    ASSERT_TRUE(program->initWithVertexShaderByteArray(
        "attribute vec4 a_position;\nvarying vec4 v_c;\n"
        "void main() { gl_Position = CC_MVPMatrix * a_position; v_c = CC_CosTime; }",
        "varying vec4 v_c;\nvoid main() { gl_FragColor = v_c; }"));
    program->addAttribute("a_position", kCCVertexAttrib_Position);
    ASSERT_TRUE(program->link());
    program->updateUniforms();
    EXPECT_TRUE(program->usesTime());
    EXPECT_EQ(program->getUniformLocation(kCCUniformTime), -1);
    EXPECT_EQ(program->getUniformLocation(kCCUniformSinTime), -1);
    const GLint cosTime = program->getUniformLocation(kCCUniformCosTime);
    ASSERT_NE(cosTime, -1);

    CCDirector* director = CCDirector::sharedDirector();
    for (int i = 0; i < 90; ++i) {
        director->drawScene();
    }
    const float t = static_cast<float>(director->getTotalFrames() * director->getAnimationInterval());
    ASSERT_GT(t, 1.0f);
    program->use();
    program->setUniformsForBuiltins();
    GLfloat sent[4] = {};
    glGetUniformfv(program->getProgram(), cosTime, sent);
    EXPECT_FLOAT_EQ(sent[0], t / 8);
    EXPECT_FLOAT_EQ(sent[1], t / 4);
    EXPECT_FLOAT_EQ(sent[2], t / 2);
    EXPECT_FLOAT_EQ(sent[3], std::cos(t));
    program->release();
}

TEST_F(ShaderCacheTest, FailingSourceIsAReportedFailure) {
    CCGLProgram* program = new CCGLProgram();
    EXPECT_FALSE(program->initWithVertexShaderByteArray("void main() { gl_Position = nonsense; }",
                                                        "void main() { gl_FragColor = vec4(1.0); }"));
    EXPECT_FALSE(program->link());
    program->release();
}

}  // namespace
