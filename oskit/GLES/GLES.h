#pragma once

// OpenGL ES 2 with the extension entry points the engine calls. The extension functions are
// not exported by the system library; oskit resolves them from the current context.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#ifndef GL_MAX_SAMPLES_APPLE
#define GL_MAX_SAMPLES_APPLE 0x8D57
#endif
#ifndef GL_READ_FRAMEBUFFER_APPLE
#define GL_READ_FRAMEBUFFER_APPLE 0x8CA8
#endif
#ifndef GL_DRAW_FRAMEBUFFER_APPLE
#define GL_DRAW_FRAMEBUFFER_APPLE 0x8CA9
#endif

extern "C" {
// Multisample framebuffers in the form the engine asks for them; served by the context's
// multisample renderbuffers and framebuffer blit where the driver has them.
void glRenderbufferStorageMultisampleAPPLE(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width,
                                           GLsizei height);
void glResolveMultisampleFramebufferAPPLE(void);
}
