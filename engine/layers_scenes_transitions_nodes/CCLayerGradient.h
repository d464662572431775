#ifndef ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYERGRADIENT_H
#define ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYERGRADIENT_H

#include "layers_scenes_transitions_nodes/CCLayerColor.h"

namespace engine {

// A colour layer whose corners blend from a start colour to an end colour along a vector.
class CCLayerGradient : public CCLayerColor {
public:
    CCLayerGradient();
    virtual ~CCLayerGradient();

    static CCLayerGradient* create();
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end);
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end, const CCPoint& v);

    virtual bool init() override;
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end);
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& v);

    virtual const ccColor3B& getStartColor();
    virtual void setStartColor(const ccColor3B& color);
    virtual const ccColor3B& getEndColor();
    virtual void setEndColor(const ccColor3B& color);
    virtual GLubyte getStartOpacity();
    virtual void setStartOpacity(GLubyte opacity);
    virtual GLubyte getEndOpacity();
    virtual void setEndOpacity(GLubyte opacity);
    virtual const CCPoint& getVector();
    virtual void setVector(const CCPoint& vector);
    virtual void setCompressedInterpolation(bool compressed);
    virtual bool isCompressedInterpolation();

    using CCLayerColor::initWithColor;

protected:
    virtual void updateColor() override;

    ccColor3B m_endColor;
    GLubyte m_cStartOpacity;
    GLubyte m_cEndOpacity;
    CCPoint m_AlongVector;
    bool m_bCompressedInterpolation;
};

}  // namespace engine

#endif
