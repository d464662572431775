#ifndef ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYERCOLOR_H
#define ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYERCOLOR_H

#include "layers_scenes_transitions_nodes/CCLayerRGBA.h"
#include "textures/CCBlendProtocol.h"

namespace engine {

// A layer that fills its rectangle with one colour (or four corner colours).
class CCLayerColor : public CCLayerRGBA, public CCBlendProtocol {
public:
    CCLayerColor();
    virtual ~CCLayerColor();

    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color, GLfloat width, GLfloat height);
    static CCLayerColor* create(const ccColor4B& color);

    virtual bool init() override;
    virtual void setContentSize(const CCSize& size) override;
    virtual void draw() override;
    virtual void setOpacity(GLubyte opacity) override;
    virtual void setColor(const ccColor3B& color) override;
    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override;

    virtual bool initWithColor(const ccColor4B& color, GLfloat width, GLfloat height);
    virtual bool initWithColor(const ccColor4B& color);
    virtual ccBlendFunc getBlendFunc() override;
    virtual void setBlendFunc(ccBlendFunc blendFunc) override;

    // Corner vertices and colours: bottom left, bottom right, top left, top right.
    const ccVertex2F* getSquareVertices() const { return m_pSquareVertices; }
    const ccColor4F* getSquareColors() const { return m_pSquareColors; }

protected:
    virtual void updateColor();

    ccVertex2F m_pSquareVertices[4];
    ccColor4F m_pSquareColors[4];
    ccBlendFunc m_tBlendFunc;
};

}  // namespace engine

#endif
