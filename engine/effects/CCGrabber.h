#ifndef ENGINE_EFFECTS_CCGRABBER_H
#define ENGINE_EFFECTS_CCGRABBER_H

#include "cocoa/CCObject.h"
#include "GLES/GLES.h"

namespace engine {

class CCTexture2D;

// Framebuffer object that redirects drawing into a grid's texture.
class CCGrabber : public CCObject {
public:
    CCGrabber();
    virtual ~CCGrabber();

    void beforeRender(CCTexture2D* texture);
    void afterRender(CCTexture2D* texture);

private:
    GLuint m_FBO;
    GLint m_oldFBO;
    GLfloat m_oldClearColor[4];
};

}  // namespace engine

#endif
