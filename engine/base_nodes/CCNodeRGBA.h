#ifndef ENGINE_BASE_NODES_CCNODERGBA_H
#define ENGINE_BASE_NODES_CCNODERGBA_H

#include "base_nodes/CCNode.h"
#include "base_nodes/CCRGBAProtocol.h"

namespace engine {

// A node with colour and opacity that can cascade into RGBA children.
class CCNodeRGBA : public CCNode, public CCRGBAProtocol {
public:
    CCNodeRGBA();
    virtual ~CCNodeRGBA();

    static CCNodeRGBA* create();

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
    bool _cascadeColorEnabled;
    bool _cascadeOpacityEnabled;
};

// Cascading arithmetic shared by every RGBA node and layer.
namespace rgba {

const ccColor3B kWhite = {255, 255, 255};

// (value * parent) / 255, truncated toward zero.
GLubyte scaleChannel(GLubyte value, GLubyte parent);
ccColor3B scaleColor(const ccColor3B& color, const ccColor3B& parent);

// The parent's displayed opacity when it is RGBA and cascades opacity, else 255.
GLubyte parentOpacityOf(CCNode* node);
// The parent's displayed colour when it is RGBA and cascades colour, else white.
ccColor3B parentColorOf(CCNode* node);

// Hands a displayed value down to every RGBA child.
void cascadeOpacityToChildren(CCNode* node, GLubyte displayedOpacity);
void cascadeColorToChildren(CCNode* node, const ccColor3B& displayedColor);

}  // namespace rgba

}  // namespace engine

#endif
