#ifndef ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYERRGBA_H
#define ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYERRGBA_H

#include "base_nodes/CCRGBAProtocol.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {

// A layer with colour and opacity that can cascade into RGBA children.
class CCLayerRGBA : public CCLayer, public CCRGBAProtocol {
public:
    CCLayerRGBA();
    virtual ~CCLayerRGBA();

    static CCLayerRGBA* create();

    virtual bool init() override;

    virtual GLubyte getOpacity() override;
    virtual GLubyte getDisplayedOpacity() override;
    virtual void setOpacity(GLubyte opacity) override;
    virtual void updateDisplayedOpacity(GLubyte parentOpacity) override;
    virtual bool isCascadeOpacityEnabled() override;
    virtual void setCascadeOpacityEnabled(bool cascadeOpacityEnabled) override;

    virtual const ccColor3B& getColor() override;
    virtual const ccColor3B& getDisplayedColor() override;
    virtual void setColor(const ccColor3B& color) override;
    virtual void updateDisplayedColor(const ccColor3B& parentColor) override;
    virtual bool isCascadeColorEnabled() override;
    virtual void setCascadeColorEnabled(bool cascadeColorEnabled) override;

    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override;

protected:
    GLubyte _displayedOpacity;
    GLubyte _realOpacity;
    ccColor3B _displayedColor;
    ccColor3B _realColor;
    bool _cascadeOpacityEnabled;
    bool _cascadeColorEnabled;
};

}  // namespace engine

#endif
