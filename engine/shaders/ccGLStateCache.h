#ifndef ENGINE_SHADERS_CCGLSTATECACHE_H
#define ENGINE_SHADERS_CCGLSTATECACHE_H

#include "GLES/GLES.h"

namespace engine {

enum {
    kCCVertexAttrib_Position = 0,
    kCCVertexAttrib_Color = 1,
    kCCVertexAttrib_TexCoords = 2,
    kCCVertexAttrib_MAX,
};

enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex =
        kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords,
};

typedef enum {
    CC_GL_ALL = 0,
} ccGLServerState;

const int kCCMaxActiveTexture = 16;

void ccGLInvalidateStateCache();
void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);
void ccGLBlendFunc(GLenum sfactor, GLenum dfactor);
void ccGLSetBlending(GLenum sfactor, GLenum dfactor);
void ccGLBindTexture2D(GLuint textureId);
void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId);
void ccGLDeleteTexture(GLuint textureId);
void ccGLBindVAO(GLuint vaoId);
void ccGLEnableVertexAttribs(unsigned int flags);
// glVertexAttribPointer for the position, colour and texture-coordinate arrays of the default
// vertex array, fed from client memory (no array buffer bound): called only when the pointer or
// its layout differs from the one last set. Engine code sets those arrays only through it.
void ccGLVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                             const GLvoid* pointer);
void ccGLEnable(ccGLServerState flags);
void ccSetProjectionMatrixDirty();

}  // namespace engine

#endif
