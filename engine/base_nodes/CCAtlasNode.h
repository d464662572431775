#ifndef ENGINE_BASE_NODES_CCATLASNODE_H
#define ENGINE_BASE_NODES_CCATLASNODE_H

#include "base_nodes/CCNodeRGBA.h"
#include "textures/CCTextureProtocol.h"

namespace engine {

class CCTextureAtlas;

// A node drawing a number of equally sized cells cut from one texture, tinted by a uniform
// colour; subclasses fill the atlas.
class CCAtlasNode : public CCNodeRGBA, public CCTextureProtocol {
public:
    CCAtlasNode();
    virtual ~CCAtlasNode();

    bool initWithTexture(CCTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                         unsigned int itemsToRender);

    virtual void draw() override;

    virtual void setOpacity(GLubyte opacity) override;
    virtual const ccColor3B& getColor() override;
    virtual void setColor(const ccColor3B& color) override;
    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override;

    virtual CCTextureAtlas* getTextureAtlas();
    virtual void setTextureAtlas(CCTextureAtlas* textureAtlas);
    virtual ccBlendFunc getBlendFunc() override;
    virtual void setBlendFunc(ccBlendFunc blendFunc) override;
    virtual unsigned int getQuadsToDraw();
    virtual void setQuadsToDraw(unsigned int quadsToDraw);
    virtual void updateAtlasValues();
    virtual CCTexture2D* getTexture() override;
    virtual void setTexture(CCTexture2D* texture) override;

    void setIgnoreContentScaleFactor(bool ignoreContentScaleFactor);
    unsigned int getItemsPerRow() const { return m_uItemsPerRow; }
    unsigned int getItemsPerColumn() const { return m_uItemsPerColumn; }

protected:
    void calculateMaxItems();
    // A texture without premultiplied alpha blends by its alpha and does not scale its colour.
    void updateBlendFunc();
    void updateOpacityModifyRGB();

    unsigned int m_uItemsPerRow;
    unsigned int m_uItemsPerColumn;
    unsigned int m_uItemWidth;
    unsigned int m_uItemHeight;
    ccColor3B m_tColorUnmodified;
    CCTextureAtlas* m_pTextureAtlas;
    bool m_bIsOpacityModifyRGB;
    ccBlendFunc m_tBlendFunc;
    unsigned int m_uQuadsToDraw;
    GLint m_nUniformColor;
    bool m_bIgnoreContentScaleFactor;
};

}  // namespace engine

#endif
