#ifndef ENGINE_TEXTURES_CCTEXTUREATLAS_H
#define ENGINE_TEXTURES_CCTEXTUREATLAS_H

#include "GLES/GLES.h"
#include "ccTypes.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCTexture2D;

// Quads of one texture drawn with a single indexed draw call; the quads go to the GPU only
// when they changed.
class CCTextureAtlas : public CCObject {
public:
    CCTextureAtlas();
    virtual ~CCTextureAtlas();

    virtual unsigned int getTotalQuads();
    virtual unsigned int getCapacity();
    virtual CCTexture2D* getTexture();
    virtual void setTexture(CCTexture2D* texture);
    // Marks the atlas dirty: the caller may write through the array.
    virtual ccV3F_C4B_T2F_Quad* getQuads();
    virtual void setQuads(ccV3F_C4B_T2F_Quad* quads);

    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    void updateQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    void insertQuad(ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    void removeQuadAtIndex(unsigned int index);
    void removeAllQuads();
    void increaseTotalQuadsWith(unsigned int amount);
    bool resizeCapacity(unsigned int newCapacity);

    void drawQuads();
    void drawNumberOfQuads(unsigned int n, unsigned int start);

    // Whether the quads changed since they last went to the GPU.
    bool isDirty() const { return m_bDirty; }

    void setupIndices();
    void setupVBOandVAO();
    void mapBuffers();

protected:
    GLushort* m_pIndices;
    GLuint m_uVAOname;
    GLuint m_pBuffersVBO[2];  // vertex buffer, index buffer
    bool m_bDirty;
    unsigned int m_uTotalQuads;
    unsigned int m_uCapacity;
    CCTexture2D* m_pTexture;
    ccV3F_C4B_T2F_Quad* m_pQuads;

private:
    CCTextureAtlas(const CCTextureAtlas&);
    CCTextureAtlas& operator=(const CCTextureAtlas&);
};

}  // namespace engine

#endif
