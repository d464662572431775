#include "effects/CCGrid.h"

#include "CCCamera.h"
#include "base_nodes/CCNode.h"
#include "effects/CCGrabber.h"
#include "kmath/kmath.h"
#include "shaders/ccGLStateCache.h"
#include "textures/CCTexture2D.h"

namespace engine {

CCGridBase::CCGridBase()
    : m_bActive(false), m_pTexture(nullptr), m_pGrabber(nullptr), m_directorProjection(kCCDirectorProjectionDefault) {}

CCGridBase::~CCGridBase() {
    if (m_pTexture) {
        m_pTexture->release();
    }
    if (m_pGrabber) {
        m_pGrabber->release();
    }
}

void CCGridBase::beforeDraw() {
    m_directorProjection = CCDirector::sharedDirector()->getProjection();
    set2DProjection();
    m_pGrabber->beforeRender(m_pTexture);
}

void CCGridBase::afterDraw(CCNode* target) {
    m_pGrabber->afterRender(m_pTexture);
    CCDirector::sharedDirector()->setProjection(m_directorProjection);
    CCCamera* camera = target->getCamera();
    if (camera->isDirty()) {
        const CCPoint& offset = target->getAnchorPointInPoints();
        kmGLTranslate(offset.x, offset.y, 0);
        camera->locate();
        kmGLTranslate(-offset.x, -offset.y, 0);
    }
    ccGLBindTexture2D(m_pTexture->getName());
    blit();
}

void CCGridBase::set2DProjection() {
    CCSize size = CCDirector::sharedDirector()->getWinSizeInPixels();
    glViewport(0, 0, GLsizei(size.width), GLsizei(size.height));
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, size.width, 0, size.height, -1, 1);
    kmGLMultMatrix(&ortho);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
}

}  // namespace engine
