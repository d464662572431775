#include "base_nodes/CCNodeRGBA.h"

namespace engine {

namespace rgba {

GLubyte scaleChannel(GLubyte value, GLubyte parent) {
    return static_cast<GLubyte>(static_cast<double>(value * parent) / 255.0);
}

ccColor3B scaleColor(const ccColor3B& color, const ccColor3B& parent) {
    ccColor3B result;
    result.r = scaleChannel(color.r, parent.r);
    result.g = scaleChannel(color.g, parent.g);
    result.b = scaleChannel(color.b, parent.b);
    return result;
}

GLubyte parentOpacityOf(CCNode* node) {
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(node->getParent());
    if (parent && parent->isCascadeOpacityEnabled()) {
        return parent->getDisplayedOpacity();
    }
    return 255;
}

ccColor3B parentColorOf(CCNode* node) {
    CCRGBAProtocol* parent = dynamic_cast<CCRGBAProtocol*>(node->getParent());
    if (parent && parent->isCascadeColorEnabled()) {
        return parent->getDisplayedColor();
    }
    return rgba::kWhite;
}

namespace {

template <class Visit>
void forEachRGBAChild(CCNode* node, Visit visit) {
    CCArray* children = node->getChildren();
    if (!children) {
        return;
    }
    unsigned int count = children->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCObject* child = children->objectAtIndex(i);
        if (!child) {
            break;
        }
        if (CCRGBAProtocol* item = dynamic_cast<CCRGBAProtocol*>(child)) {
            visit(item);
        }
    }
}

}  // namespace

void cascadeOpacityToChildren(CCNode* node, GLubyte displayedOpacity) {
    forEachRGBAChild(node,
                     [displayedOpacity](CCRGBAProtocol* child) { child->updateDisplayedOpacity(displayedOpacity); });
}

void cascadeColorToChildren(CCNode* node, const ccColor3B& displayedColor) {
    forEachRGBAChild(node, [&displayedColor](CCRGBAProtocol* child) { child->updateDisplayedColor(displayedColor); });
}

}  // namespace rgba

CCNodeRGBA::CCNodeRGBA()
    : _displayedOpacity(255),
      _realOpacity(255),
      _displayedColor(rgba::kWhite),
      _realColor(rgba::kWhite),
      _cascadeColorEnabled(false),
      _cascadeOpacityEnabled(false) {}

CCNodeRGBA::~CCNodeRGBA() = default;

CCNodeRGBA* CCNodeRGBA::create() {
    CCNodeRGBA* node = new CCNodeRGBA();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CCNodeRGBA::init() {
    _displayedOpacity = _realOpacity = 255;
    _displayedColor = _realColor = rgba::kWhite;
    _cascadeOpacityEnabled = _cascadeColorEnabled = false;
    return true;
}

GLubyte CCNodeRGBA::getOpacity() { return _realOpacity; }
GLubyte CCNodeRGBA::getDisplayedOpacity() { return _displayedOpacity; }

void CCNodeRGBA::setOpacity(GLubyte opacity) {
    _displayedOpacity = _realOpacity = opacity;
    if (_cascadeOpacityEnabled) {
        updateDisplayedOpacity(rgba::parentOpacityOf(this));
    }
}

void CCNodeRGBA::updateDisplayedOpacity(GLubyte parentOpacity) {
    _displayedOpacity = rgba::scaleChannel(_realOpacity, parentOpacity);
    if (_cascadeOpacityEnabled) {
        rgba::cascadeOpacityToChildren(this, _displayedOpacity);
    }
}

bool CCNodeRGBA::isCascadeOpacityEnabled() { return _cascadeOpacityEnabled; }
void CCNodeRGBA::setCascadeOpacityEnabled(bool enabled) { _cascadeOpacityEnabled = enabled; }
const ccColor3B& CCNodeRGBA::getColor() { return _realColor; }
const ccColor3B& CCNodeRGBA::getDisplayedColor() { return _displayedColor; }

void CCNodeRGBA::setColor(const ccColor3B& color) {
    _displayedColor = _realColor = color;
    if (_cascadeColorEnabled) {
        updateDisplayedColor(rgba::parentColorOf(this));
    }
}

void CCNodeRGBA::updateDisplayedColor(const ccColor3B& parentColor) {
    _displayedColor = rgba::scaleColor(_realColor, parentColor);
    if (_cascadeColorEnabled) {
        rgba::cascadeColorToChildren(this, _displayedColor);
    }
}

bool CCNodeRGBA::isCascadeColorEnabled() { return _cascadeColorEnabled; }
void CCNodeRGBA::setCascadeColorEnabled(bool enabled) { _cascadeColorEnabled = enabled; }
void CCNodeRGBA::setOpacityModifyRGB(bool) {}
bool CCNodeRGBA::isOpacityModifyRGB() { return false; }

}  // namespace engine
