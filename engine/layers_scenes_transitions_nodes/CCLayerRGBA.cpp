#include "layers_scenes_transitions_nodes/CCLayerRGBA.h"

#include "base_nodes/CCNodeRGBA.h"

namespace engine {

CCLayerRGBA::CCLayerRGBA()
    : _displayedOpacity(255),
      _realOpacity(255),
      _displayedColor(rgba::kWhite),
      _realColor(rgba::kWhite),
      _cascadeOpacityEnabled(false),
      _cascadeColorEnabled(false) {}

CCLayerRGBA::~CCLayerRGBA() = default;

CCLayerRGBA* CCLayerRGBA::create() {
    CCLayerRGBA* layer = new CCLayerRGBA();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayerRGBA::init() {
    if (!CCLayer::init()) {
        return false;
    }
    _displayedOpacity = _realOpacity = 255;
    _displayedColor = _realColor = rgba::kWhite;
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    return true;
}

GLubyte CCLayerRGBA::getOpacity() { return _realOpacity; }
GLubyte CCLayerRGBA::getDisplayedOpacity() { return _displayedOpacity; }

void CCLayerRGBA::setOpacity(GLubyte opacity) {
    _displayedOpacity = _realOpacity = opacity;
    if (_cascadeOpacityEnabled) {
        updateDisplayedOpacity(rgba::parentOpacityOf(this));
    }
}

void CCLayerRGBA::updateDisplayedOpacity(GLubyte parentOpacity) {
    _displayedOpacity = rgba::scaleChannel(_realOpacity, parentOpacity);
    if (_cascadeOpacityEnabled) {
        rgba::cascadeOpacityToChildren(this, _displayedOpacity);
    }
}

bool CCLayerRGBA::isCascadeOpacityEnabled() { return _cascadeOpacityEnabled; }
void CCLayerRGBA::setCascadeOpacityEnabled(bool enabled) { _cascadeOpacityEnabled = enabled; }
const ccColor3B& CCLayerRGBA::getColor() { return _realColor; }
const ccColor3B& CCLayerRGBA::getDisplayedColor() { return _displayedColor; }

void CCLayerRGBA::setColor(const ccColor3B& color) {
    _displayedColor = _realColor = color;
    if (_cascadeColorEnabled) {
        updateDisplayedColor(rgba::parentColorOf(this));
    }
}

void CCLayerRGBA::updateDisplayedColor(const ccColor3B& parentColor) {
    _displayedColor = rgba::scaleColor(_realColor, parentColor);
    if (_cascadeColorEnabled) {
        rgba::cascadeColorToChildren(this, _displayedColor);
    }
}

bool CCLayerRGBA::isCascadeColorEnabled() { return _cascadeColorEnabled; }
void CCLayerRGBA::setCascadeColorEnabled(bool enabled) { _cascadeColorEnabled = enabled; }
void CCLayerRGBA::setOpacityModifyRGB(bool) {}
bool CCLayerRGBA::isOpacityModifyRGB() { return false; }

}  // namespace engine
