#include "GLES/GLES.h"

#include <EGL/egl.h>
#include <SDL2/SDL.h>

#include <cstdio>

namespace {

void* lookUp(const char* name) {
    void* proc = SDL_GL_GetProcAddress(name);
    if (!proc) {
        proc = reinterpret_cast<void*>(eglGetProcAddress(name));
    }
    if (!proc) {
        std::fprintf(stderr, "oskit: GL entry point %s is not available\n", name);
    }
    return proc;
}

// Each call site keeps its own resolved pointer.
#define RESOLVED(Type, name)                                         \
    ([]() {                                                          \
        static const Type fn = reinterpret_cast<Type>(lookUp(name)); \
        return fn;                                                   \
    }())

typedef void(GL_APIENTRYP BlitFramebufferProc)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                               GLenum);
typedef void(GL_APIENTRYP RenderbufferStorageMultisampleProc)(GLenum, GLsizei, GLenum, GLsizei, GLsizei);

}  // namespace

extern "C" {

void GL_APIENTRY glBindVertexArrayOES(GLuint array) {
    RESOLVED(PFNGLBINDVERTEXARRAYOESPROC, "glBindVertexArrayOES")(array);
}

void GL_APIENTRY glDeleteVertexArraysOES(GLsizei n, const GLuint* arrays) {
    RESOLVED(PFNGLDELETEVERTEXARRAYSOESPROC, "glDeleteVertexArraysOES")(n, arrays);
}

void GL_APIENTRY glGenVertexArraysOES(GLsizei n, GLuint* arrays) {
    RESOLVED(PFNGLGENVERTEXARRAYSOESPROC, "glGenVertexArraysOES")(n, arrays);
}

GLboolean GL_APIENTRY glIsVertexArrayOES(GLuint array) {
    return RESOLVED(PFNGLISVERTEXARRAYOESPROC, "glIsVertexArrayOES")(array);
}

void* GL_APIENTRY glMapBufferOES(GLenum target, GLenum access) {
    return RESOLVED(PFNGLMAPBUFFEROESPROC, "glMapBufferOES")(target, access);
}

GLboolean GL_APIENTRY glUnmapBufferOES(GLenum target) {
    return RESOLVED(PFNGLUNMAPBUFFEROESPROC, "glUnmapBufferOES")(target);
}

void GL_APIENTRY glDiscardFramebufferEXT(GLenum target, GLsizei numAttachments, const GLenum* attachments) {
    RESOLVED(PFNGLDISCARDFRAMEBUFFEREXTPROC, "glDiscardFramebufferEXT")(target, numAttachments, attachments);
}

void glRenderbufferStorageMultisampleAPPLE(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width,
                                           GLsizei height) {
    RESOLVED(RenderbufferStorageMultisampleProc, "glRenderbufferStorageMultisample")
    (target, samples, internalformat, width, height);
}

void glResolveMultisampleFramebufferAPPLE(void) {
    // Blits the bound read framebuffer into the bound draw framebuffer at the size of the
    // bound colour renderbuffer.
    GLint width = 0;
    GLint height = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
    RESOLVED(BlitFramebufferProc, "glBlitFramebuffer")
    (0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
}
