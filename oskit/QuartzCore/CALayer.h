#pragma once

#include <string>

#include "CoreGraphics/CGGeometry.h"

class CALayer {
public:
    virtual ~CALayer() = default;

    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds) { bounds_ = bounds; }
    CGFloat contentsScale() const { return contentsScale_; }
    void setContentsScale(CGFloat scale) { contentsScale_ = scale; }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

private:
    CGRect bounds_ = CGRectZero;
    CGFloat contentsScale_ = 1;
    bool opaque_ = false;
};

extern const char* const kEAGLColorFormatRGBA8;
extern const char* const kEAGLColorFormatRGB565;

// The drawable properties of a GL layer.
struct EAGLDrawableProperties {
    bool retainedBacking = false;
    std::string colorFormat = kEAGLColorFormatRGBA8;
};

class CAEAGLLayer : public CALayer {
public:
    const EAGLDrawableProperties& drawableProperties() const { return drawableProperties_; }
    void setDrawableProperties(const EAGLDrawableProperties& properties) { drawableProperties_ = properties; }

private:
    EAGLDrawableProperties drawableProperties_;
};
