#include "misc_nodes/CCRenderTexture.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "CCConfiguration.h"
#include "CCDirector.h"
#include "effects/CCGrid.h"
#include "kmath/kmath.h"
#include "platform/CCImage.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "support/ccUtils.h"

namespace engine {

CCRenderTexture::CCRenderTexture()
    : m_pSprite(nullptr),
      m_uFBO(0),
      m_uDepthRenderBufffer(0),
      m_nOldFBO(0),
      m_pTexture(nullptr),
      m_pTextureCopy(nullptr),
      m_ePixelFormat(kCCTexture2DPixelFormat_RGBA8888),
      m_uClearFlags(0),
      m_sClearColor{0, 0, 0, 0},
      m_fClearDepth(0),
      m_nClearStencil(0),
      m_bAutoDraw(false),
      m_eDirectorProjection(kCCDirectorProjectionDefault) {}

CCRenderTexture::~CCRenderTexture() {
    if (m_pSprite) {
        m_pSprite->release();
    }
    if (m_pTextureCopy) {
        m_pTextureCopy->release();
    }
    glDeleteFramebuffers(1, &m_uFBO);
    if (m_uDepthRenderBufffer) {
        glDeleteRenderbuffers(1, &m_uDepthRenderBufffer);
    }
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat format) {
    CCRenderTexture* texture = new CCRenderTexture();
    if (texture->initWithWidthAndHeight(w, h, format)) {
        texture->autorelease();
        return texture;
    }
    texture->release();
    return nullptr;
}

bool CCRenderTexture::initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format) {
    return initWithWidthAndHeight(w, h, format, 0);
}

bool CCRenderTexture::initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format, GLuint depthStencilFormat) {
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    w = int(w * scale);
    h = int(h * scale);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);

    unsigned int powW = unsigned(w);
    unsigned int powH = unsigned(h);
    if (!CCConfiguration::sharedConfiguration()->supportsNPOT()) {
        powW = ccNextPOT(powW);
        powH = ccNextPOT(powH);
    }
    void* data = std::calloc(size_t(powW) * powH, 4);
    if (!data) {
        CCLogError("Engine: render texture out of memory");
        return false;
    }
    m_ePixelFormat = format;
    const CCSize contentSize{float(w), float(h)};
    m_pTexture = new CCTexture2D();
    m_pTexture->initWithData(data, format, powW, powH, contentSize);

    GLint oldRBO = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRBO);
    if (CCConfiguration::sharedConfiguration()->checkForGLExtension("GL_QCOM")) {
        m_pTextureCopy = new CCTexture2D();
        m_pTextureCopy->initWithData(data, format, powW, powH, contentSize);
    }

    glGenFramebuffers(1, &m_uFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTexture->getName(), 0);
    if (depthStencilFormat != 0) {
        glGenRenderbuffers(1, &m_uDepthRenderBufffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_uDepthRenderBufffer);
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, GLsizei(powW), GLsizei(powH));
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_uDepthRenderBufffer);
        if (depthStencilFormat == GL_DEPTH24_STENCIL8_OES) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_uDepthRenderBufffer);
        }
    }
    m_pTexture->setAliasTexParameters();

    setSprite(CCSprite::createWithTexture(m_pTexture));
    m_pTexture->release();
    m_pSprite->setScaleY(-1);
    m_pSprite->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});

    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(oldRBO));
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_nOldFBO));
    m_bAutoDraw = false;
    addChild(m_pSprite);
    std::free(data);
    return true;
}

void CCRenderTexture::setSprite(CCSprite* sprite) {
    if (m_pSprite) {
        m_pSprite->release();
    }
    m_pSprite = sprite;
    if (m_pSprite) {
        m_pSprite->retain();
    }
}

void CCRenderTexture::begin() {
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();

    // The texture is drawn with the 2D projection whatever the director's: the adjustment below
    // scales about the origin of the 2D view, while under the 3D projection it would scale about
    // the camera and turn everything drawn behind it. end() gives the director its own back.
    CCDirector* director = CCDirector::sharedDirector();
    m_eDirectorProjection = director->getProjection();
    director->setProjection(kCCDirectorProjection2D);

    const CCSize& texSize = m_pTexture->getContentSizeInPixels();
    const CCSize win = director->getWinSizeInPixels();
    glViewport(0, 0, GLsizei(texSize.width), GLsizei(texSize.height));

    const float rx = win.width / texSize.width;
    const float ry = win.height / texSize.height;
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, -1.0f / rx, 1.0f / rx, -1.0f / ry, 1.0f / ry, -1, 1);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLMultMatrix(&ortho);
    kmGLMatrixMode(KM_GL_MODELVIEW);

    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    m_bDirectorDrewNodes = director->isDrawingNodes();
    director->setDrawingNodes(true);

    if (m_pTextureCopy) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTextureCopy->getName(), 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTexture->getName(), 0);
    }
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a, 0, 0, GL_COLOR_BUFFER_BIT);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue,
                                     GLbitfield flags) {
    begin();
    clearWithValues(r, g, b, a, depthValue, stencilValue, flags);
}

void CCRenderTexture::clearWithValues(float r, float g, float b, float a, float depthValue, int stencilValue,
                                      GLbitfield flags) {
    GLfloat clearColor[4] = {0, 0, 0, 0};
    GLfloat depthClearValue = 0;
    GLint stencilClearValue = 0;
    if (flags & GL_COLOR_BUFFER_BIT) {
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
        glClearColor(r, g, b, a);
    }
    if (flags & GL_DEPTH_BUFFER_BIT) {
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depthClearValue);
        glClearDepthf(depthValue);
    }
    if (flags & GL_STENCIL_BUFFER_BIT) {
        glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &stencilClearValue);
        glClearStencil(stencilValue);
    }
    glClear(flags);
    if (flags & GL_COLOR_BUFFER_BIT) {
        glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    }
    if (flags & GL_DEPTH_BUFFER_BIT) {
        glClearDepthf(depthClearValue);
    }
    if (flags & GL_STENCIL_BUFFER_BIT) {
        glClearStencil(stencilClearValue);
    }
}

void CCRenderTexture::end() {
    CCDirector* director = CCDirector::sharedDirector();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_nOldFBO));
    director->setDrawingNodes(m_bDirectorDrewNodes);
    director->setProjection(m_eDirectorProjection);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();
}

void CCRenderTexture::visit() {
    if (!m_bVisible) {
        return;
    }
    kmGLPushMatrix();
    CCGridBase* grid = getGrid();
    const bool gridActive = grid && grid->isActive();
    if (gridActive) {
        grid->beforeDraw();
        transformAncestors();
    }
    transform();
    m_pSprite->visit();
    draw();
    if (gridActive) {
        grid->afterDraw(this);
    }
    kmGLPopMatrix();
    m_uOrderOfArrival = 0;
}

void CCRenderTexture::draw() {
    if (!m_bAutoDraw) {
        return;
    }
    begin();
    if (m_uClearFlags) {
        clearWithValues(m_sClearColor.r, m_sClearColor.g, m_sClearColor.b, m_sClearColor.a, m_fClearDepth,
                        m_nClearStencil, m_uClearFlags);
    }
    sortAllChildren();
    const unsigned int count = m_pChildren ? m_pChildren->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        if (child != m_pSprite) {
            child->visit();
        }
    }
    end();
}

CCImage* CCRenderTexture::newCCImage(bool flipImage) {
    if (!m_pTexture) {
        return nullptr;
    }
    const CCSize& size = m_pTexture->getContentSizeInPixels();
    const int w = int(size.width);
    const int h = int(size.height);
    const size_t rowBytes = size_t(w) * 4;
    std::vector<GLubyte> read(rowBytes * h);
    std::vector<GLubyte> flipped(flipImage ? rowBytes * h : 0);

    begin();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    end();

    GLubyte* chosen = read.data();
    if (flipImage) {
        for (int row = 0; row < h; ++row) {
            std::memcpy(&flipped[row * rowBytes], &read[(h - row - 1) * rowBytes], rowBytes);
        }
        chosen = flipped.data();
    }
    CCImage* image = new CCImage();
    image->initWithImageData(chosen, int(rowBytes * h), CCImage::kFmtRawData, w, h, 8);
    return image;
}

}  // namespace engine
