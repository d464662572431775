#pragma once

#include <string>

#include "CoreGraphics/CGGeometry.h"

// A straight-alpha colour, components 0-1.
struct CALayerColor {
    CGFloat red = 0, green = 0, blue = 0, alpha = 0;
};

class CALayer {
public:
    virtual ~CALayer() = default;

    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds) { bounds_ = bounds; }
    CGFloat contentsScale() const { return contentsScale_; }
    void setContentsScale(CGFloat scale) { contentsScale_ = scale; }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    // The view's background and border follow the rounded corners.
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius) { cornerRadius_ = radius; }
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat width) { borderWidth_ = width; }
    CALayerColor borderColor() const { return borderColor_; }
    void setBorderColor(CALayerColor colour) { borderColor_ = colour; }

private:
    CGFloat cornerRadius_ = 0;
    CGFloat borderWidth_ = 0;
    CALayerColor borderColor_;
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
