#pragma once

#include "CoreGraphics/CGAffineTransform.h"
#include "CoreGraphics/CGColorSpace.h"
#include "CoreGraphics/CGGeometry.h"
#include "CoreGraphics/CGImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A drawing context over a caller's bitmap of 8-bit RGBA pixels (R, G, B, A in memory), rows
// top to bottom. User space starts as the bitmap's pixel grid with the origin at the bottom left
// and y growing upwards. Drawing is done by cairo; each operation reads and writes back only the
// pixels it can touch, so the caller's bitmap is up to date after every call.
struct CGContext;
typedef CGContext* CGContextRef;

enum CGTextDrawingMode {
    kCGTextFill = 0,
    kCGTextStroke = 1,
    kCGTextFillStroke = 2,
    kCGTextInvisible = 3,
};

// Null unless the bitmap is 8 bits per component, 4 bytes per pixel, in big-endian 32-bit order
// with alpha premultiplied last or skipped last, and data and space are given.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow,
                                   CGColorSpaceRef space, uint32_t bitmapInfo);
// Null is ignored.
void CGContextRelease(CGContextRef context);

void CGContextTranslateCTM(CGContextRef context, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(CGContextRef context, CGFloat sx, CGFloat sy);
CGAffineTransform CGContextGetCTM(CGContextRef context);
// Applies the transform before the current one.
void CGContextConcatCTM(CGContextRef context, CGAffineTransform transform);
// The transform, colours, line width, text mode, shadow and clip.
void CGContextSaveGState(CGContextRef context);
void CGContextRestoreGState(CGContextRef context);

void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
void CGContextSetRGBStrokeColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
void CGContextSetLineWidth(CGContextRef context, CGFloat width);
CGFloat CGContextGetLineWidth(CGContextRef context);
void CGContextSetTextDrawingMode(CGContextRef context, CGTextDrawingMode mode);
CGTextDrawingMode CGContextGetTextDrawingMode(CGContextRef context);
// Shadows of later drawing: black at a third opacity, offset in base space (y up), blurred.
void CGContextSetShadow(CGContextRef context, CGSize offset, CGFloat blur);

// Paths, in user space at the time each piece is added; filling or stroking consumes the path.
void CGContextBeginPath(CGContextRef context);
void CGContextMoveToPoint(CGContextRef context, CGFloat x, CGFloat y);
void CGContextAddLineToPoint(CGContextRef context, CGFloat x, CGFloat y);
void CGContextAddRect(CGContextRef context, CGRect rect);
// Angles in radians from the x axis towards y; clockwise as seen in user space.
void CGContextAddArc(CGContextRef context, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                     int clockwise);
void CGContextAddEllipseInRect(CGContextRef context, CGRect rect);
void CGContextClosePath(CGContextRef context);
void CGContextFillPath(CGContextRef context);
void CGContextStrokePath(CGContextRef context);
void CGContextFillRect(CGContextRef context, CGRect rect);
void CGContextStrokeRect(CGContextRef context, CGRect rect);
// Narrows the clip to the current path (consumed) or to a rectangle.
void CGContextClip(CGContextRef context);
void CGContextClipToRect(CGContextRef context, CGRect rect);
// The smallest user-space rectangle holding the clip, which starts as the whole bitmap.
CGRect CGContextGetClipBoundingBox(CGContextRef context);

// A gradient of RGBA colour stops (straight alpha, 4 components per stop) at locations 0-1;
// locations may be null for evenly spaced stops.
struct CGGradient;
typedef CGGradient* CGGradientRef;
CGGradientRef CGGradientCreateWithColorComponents(CGColorSpaceRef space, const CGFloat* components,
                                                  const CGFloat* locations, size_t count);
// Null is ignored.
void CGGradientRelease(CGGradientRef gradient);
// Fills the clip with the gradient from start to end (user space), padding beyond both ends.
void CGContextDrawLinearGradient(CGContextRef context, CGGradientRef gradient, CGPoint start, CGPoint end,
                                 uint32_t options);

// An image of the bitmap's pixels as they are now (straight alpha); null for a null context.
CGImageRef CGBitmapContextCreateImage(CGContextRef context);
// Makes the pixels under the rectangle transparent black.
void CGContextClearRect(CGContextRef context, CGRect rect);
// Draws the image scaled into the rectangle, its top row at the rectangle's top (largest y).
void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image);

// Rendered text handed over by the text drawing code: coverage masks (0-255) of the glyphs'
// fill and of their stroke, one byte per pixel, row j covering user y from origin.y + j.
struct CGTextMasks {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> fill;
    std::vector<uint8_t> stroke;
};
// Paints the masks with the context's text drawing mode, colours and shadow. Only the part of
// the masks that lands on the bitmap is painted, so masks of any size may be given.
void CGContextDrawTextMasks(CGContextRef context, CGPoint origin, const CGTextMasks& masks);
