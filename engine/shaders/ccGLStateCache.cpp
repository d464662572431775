#include "shaders/ccGLStateCache.h"

#include <cassert>

#include "kmath/kmath.h"

namespace engine {

namespace {

const GLuint kUnknown = static_cast<GLuint>(-1);

GLuint s_uCurrentShaderProgram = kUnknown;
GLenum s_eBlendingSource = kUnknown;
GLenum s_eBlendingDest = kUnknown;
GLuint s_uCurrentBoundTexture[kCCMaxActiveTexture] = {
    kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
    kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
};
bool s_bVertexAttribPosition = false;
bool s_bVertexAttribColor = false;
bool s_bVertexAttribTexCoords = false;
GLuint s_uVAO = 0;

struct AttribPointer {
    GLint size;
    GLenum type;
    GLboolean normalized;
    GLsizei stride;
    const GLvoid* pointer;
    bool known;
};
const GLuint kCachedAttribs = 3;
AttribPointer s_attribPointers[kCachedAttribs] = {};

void setAttribArray(GLuint index, bool enable, bool* cached) {
    if (enable == *cached) {
        return;
    }
    if (enable) {
        glEnableVertexAttribArray(index);
    } else {
        glDisableVertexAttribArray(index);
    }
    *cached = enable;
}

}  // namespace

void ccGLInvalidateStateCache() {
    kmGLReleaseStacks();
    s_bVertexAttribPosition = false;
    s_bVertexAttribColor = false;
    s_bVertexAttribTexCoords = false;
    s_uCurrentShaderProgram = kUnknown;
    for (GLuint& texture : s_uCurrentBoundTexture) {
        texture = kUnknown;
    }
    s_eBlendingSource = kUnknown;
    s_eBlendingDest = kUnknown;
    s_uVAO = 0;
    for (AttribPointer& attrib : s_attribPointers) {
        attrib.known = false;
    }
}

void ccGLUseProgram(GLuint program) {
    if (program != s_uCurrentShaderProgram) {
        s_uCurrentShaderProgram = program;
        glUseProgram(program);
    }
}

void ccGLDeleteProgram(GLuint program) {
    if (program == s_uCurrentShaderProgram) {
        s_uCurrentShaderProgram = kUnknown;
    }
    glDeleteProgram(program);
}

void ccGLSetBlending(GLenum sfactor, GLenum dfactor) {
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor) {
    if (sfactor != s_eBlendingSource || dfactor != s_eBlendingDest) {
        s_eBlendingSource = sfactor;
        s_eBlendingDest = dfactor;
        ccGLSetBlending(sfactor, dfactor);
    }
}

void ccGLBindTexture2D(GLuint textureId) { ccGLBindTexture2DN(0, textureId); }

void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId) {
    assert(textureUnit < static_cast<GLuint>(kCCMaxActiveTexture) && "textureUnit is too big");
    if (s_uCurrentBoundTexture[textureUnit] != textureId) {
        s_uCurrentBoundTexture[textureUnit] = textureId;
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, textureId);
    }
}

void ccGLDeleteTexture(GLuint textureId) {
    if (s_uCurrentBoundTexture[0] == textureId) {
        s_uCurrentBoundTexture[0] = kUnknown;
    }
    glDeleteTextures(1, &textureId);
}

void ccGLBindVAO(GLuint vaoId) {
    if (s_uVAO != vaoId) {
        s_uVAO = vaoId;
        glBindVertexArrayOES(vaoId);
    }
}

void ccGLEnableVertexAttribs(unsigned int flags) {
    ccGLBindVAO(0);
    setAttribArray(kCCVertexAttrib_Position, (flags & kCCVertexAttribFlag_Position) != 0, &s_bVertexAttribPosition);
    setAttribArray(kCCVertexAttrib_Color, (flags & kCCVertexAttribFlag_Color) != 0, &s_bVertexAttribColor);
    setAttribArray(kCCVertexAttrib_TexCoords, (flags & kCCVertexAttribFlag_TexCoords) != 0, &s_bVertexAttribTexCoords);
}

void ccGLVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                             const GLvoid* pointer) {
    if (index < kCachedAttribs) {
        AttribPointer& cached = s_attribPointers[index];
        if (cached.known && cached.size == size && cached.type == type && cached.normalized == normalized &&
            cached.stride == stride && cached.pointer == pointer) {
            return;
        }
        cached = AttribPointer{size, type, normalized, stride, pointer, true};
    }
    glVertexAttribPointer(index, size, type, normalized, stride, pointer);
}

void ccGLEnable(ccGLServerState) {}

void ccSetProjectionMatrixDirty() {}

}  // namespace engine
