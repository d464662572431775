#include "testsupport/GLTestContext.h"

#include "QuartzCore/CALayer.h"
#include "shaders/CCShaderCache.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "textures/CCTextureCache.h"
#include "shaders/ccGLStateCache.h"

namespace testsupport {

EAGLContext* currentGLContext() {
    static EAGLContext* context = [] {
        EAGLContext* created = EAGLContext::create(kEAGLRenderingAPIOpenGLES2).release();
        if (created) {
            EAGLContext::setCurrentContext(created);
            engine::ccGLInvalidateStateCache();
            CAEAGLLayer layer;
            layer.setBounds(CGRectMake(0, 0, 64, 64));
            GLuint framebuffer = 0;
            GLuint colour = 0;
            glGenFramebuffers(1, &framebuffer);
            glGenRenderbuffers(1, &colour);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, colour);
            created->renderbufferStorage(GL_RENDERBUFFER, &layer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        }
        return created;
    }();
    if (context) useGLContext(context);
    return context;
}

void useGLContext(EAGLContext* context) {
    if (EAGLContext::currentContext() == context) return;
    // Programs and textures are deleted in the context that made them, while it is still current.
    engine::CCShaderCache::purgeSharedShaderCache();
    engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::CCTextureCache::purgeSharedTextureCache();
    EAGLContext::setCurrentContext(context);
    engine::ccGLInvalidateStateCache();
}

}  // namespace testsupport
