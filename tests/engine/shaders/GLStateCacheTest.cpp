#include <gtest/gtest.h>

#include "shaders/ccGLStateCache.h"
#include "testsupport/GLTestContext.h"

using namespace engine;

namespace {

class GLStateCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::currentGLContext());
        ccGLInvalidateStateCache();
    }
    void TearDown() override { ccGLInvalidateStateCache(); }

    static GLint integer(GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    }
};

TEST_F(GLStateCacheTest, BlendFuncSkipsRepeatsUntilInvalidated) {
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(integer(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
    ccGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    glEnable(GL_BLEND);
    ccGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "a repeated pair issues no GL call";
    ccGLInvalidateStateCache();
    ccGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GLStateCacheTest, TextureBindingsPerUnit) {
    GLuint textures[2] = {};
    glGenTextures(2, textures);
    ccGLBindTexture2D(textures[0]);
    ccGLBindTexture2DN(3, textures[1]);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE3);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(textures[1]));

    glActiveTexture(GL_TEXTURE0);
    ccGLBindTexture2DN(3, textures[1]);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0) << "the same binding again issues nothing";

    // Deleting unit 0's texture forgets it, so the next bind on unit 0 reaches GL.
    glActiveTexture(GL_TEXTURE3);
    ccGLDeleteTexture(textures[0]);
    glGenTextures(1, &textures[0]);
    ccGLBindTexture2D(textures[0]);
    EXPECT_EQ(integer(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(integer(GL_TEXTURE_BINDING_2D), static_cast<GLint>(textures[0]));
    ccGLDeleteTexture(textures[0]);
    ccGLDeleteTexture(textures[1]);
}

TEST_F(GLStateCacheTest, ProgramCacheAndDelete) {
    const GLuint program = glCreateProgram();
    ccGLUseProgram(program);
    glUseProgram(0);
    ccGLUseProgram(program);
    EXPECT_EQ(integer(GL_CURRENT_PROGRAM), 0) << "the cached program is not set again";
    ccGLDeleteProgram(program);
    EXPECT_FALSE(glIsProgram(program));
}

TEST_F(GLStateCacheTest, VertexAttribsUnbindVertexArrayFirst) {
    GLuint vao = 0;
    glGenVertexArraysOES(1, &vao);
    ccGLBindVAO(vao);
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING_OES), static_cast<GLint>(vao));
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    EXPECT_EQ(integer(GL_VERTEX_ARRAY_BINDING_OES), 0);
    for (GLuint index : {0u, 1u, 2u}) {
        GLint enabled = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled, GL_TRUE) << index;
    }
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    GLint colorEnabled = 1;
    glGetVertexAttribiv(kCCVertexAttrib_Color, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &colorEnabled);
    EXPECT_EQ(colorEnabled, GL_FALSE);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_None);
    glDeleteVertexArraysOES(1, &vao);
}

TEST_F(GLStateCacheTest, AttribPointersSkipRepeatsOfPointerAndLayout) {
    static const float data[8] = {};
    auto pointer = [](GLuint index) {
        GLvoid* value = nullptr;
        glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &value);
        return static_cast<const void*>(value);
    };
    auto stride = [](GLuint index) {
        GLint value = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &value);
        return value;
    };
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    ccGLVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 8, data);
    EXPECT_EQ(pointer(kCCVertexAttrib_Position), data);

    // Behind the cache's back: a repeat issues nothing, any difference reaches GL.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 8, data + 2);
    ccGLVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 8, data);
    EXPECT_EQ(pointer(kCCVertexAttrib_Position), data + 2) << "a repeat issues no GL call";
    ccGLVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 12, data);
    EXPECT_EQ(pointer(kCCVertexAttrib_Position), data);
    EXPECT_EQ(stride(kCCVertexAttrib_Position), 12);
    ccGLVertexAttribPointer(kCCVertexAttrib_Color, 2, GL_FLOAT, GL_FALSE, 12, data);
    EXPECT_EQ(pointer(kCCVertexAttrib_Color), data) << "each attribute has its own entry";

    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 8, data + 2);
    ccGLInvalidateStateCache();
    ccGLVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 12, data);
    EXPECT_EQ(pointer(kCCVertexAttrib_Position), data) << "invalidating forgets the pointers";
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_None);
}

}  // namespace
