#ifndef ENGINE_MISC_NODES_CCRENDERTEXTURE_H
#define ENGINE_MISC_NODES_CCRENDERTEXTURE_H

#include "CCDirector.h"
#include "base_nodes/CCNode.h"
#include "ccTypes.h"
#include "textures/CCTexture2D.h"

namespace engine {

class CCImage;
class CCSprite;

// A node owning an off-screen framebuffer: nodes drawn between begin and end land in its texture.
class CCRenderTexture : public CCNode {
public:
    CCRenderTexture();
    virtual ~CCRenderTexture();

    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat format);

    bool initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format);
    bool initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format, GLuint depthStencilFormat);

    virtual void draw() override;
    virtual void visit() override;
    virtual CCSprite* getSprite() { return m_pSprite; }
    virtual void setSprite(CCSprite* sprite);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue, GLbitfield flags);
    void end();

    // A new image of the texture's pixels owned by the caller; null without a texture.
    CCImage* newCCImage(bool flipImage = true);

    void setClearFlags(GLbitfield flags) { m_uClearFlags = flags; }
    void setClearColor(const ccColor4F& color) { m_sClearColor = color; }
    void setAutoDraw(bool autoDraw) { m_bAutoDraw = autoDraw; }

private:
    void clearWithValues(float r, float g, float b, float a, float depthValue, int stencilValue, GLbitfield flags);

    CCSprite* m_pSprite;
    GLuint m_uFBO;
    GLuint m_uDepthRenderBufffer;
    GLint m_nOldFBO;
    CCTexture2D* m_pTexture;
    CCTexture2D* m_pTextureCopy;
    CCTexture2DPixelFormat m_ePixelFormat;
    GLbitfield m_uClearFlags;
    ccColor4F m_sClearColor;
    float m_fClearDepth;
    int m_nClearStencil;
    bool m_bAutoDraw;
    // The director's projection while the texture is drawn with the 2D one.
    ccDirectorProjection m_eDirectorProjection;
    // Whether the director's nodes drew before begin(): what is drawn into the texture is drawn
    // even in a frame nobody sees, and end() gives the director its own back.
    bool m_bDirectorDrewNodes = true;
};

}  // namespace engine

#endif
