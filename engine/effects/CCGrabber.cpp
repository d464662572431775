#include "effects/CCGrabber.h"

namespace engine {

CCGrabber::CCGrabber() : m_FBO(0), m_oldFBO(0), m_oldClearColor{0, 0, 0, 0} { glGenFramebuffers(1, &m_FBO); }

CCGrabber::~CCGrabber() { glDeleteFramebuffers(1, &m_FBO); }

void CCGrabber::beforeRender(CCTexture2D*) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FBO);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_oldClearColor);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CCGrabber::afterRender(CCTexture2D*) {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_oldFBO));
    glClearColor(m_oldClearColor[0], m_oldClearColor[1], m_oldClearColor[2], m_oldClearColor[3]);
}

}  // namespace engine
