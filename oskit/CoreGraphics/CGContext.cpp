#include "CoreGraphics/CGContext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

typedef std::array<float, 4> Colour;  // premultiplied R, G, B, A in 0-1

struct Shadow {
    bool on = false;
    CGSize offset{0, 0};
    CGFloat blur = 0;
};

}  // namespace

struct CGContext {
    uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    size_t bytesPerRow = 0;
    bool opaque = false;
    CGColorSpaceRef space = nullptr;
    CGAffineTransform ctm = CGAffineTransformIdentity;
    Colour fill{0, 0, 0, 1};
    Colour stroke{0, 0, 0, 1};
    CGFloat lineWidth = 1;
    CGTextDrawingMode textMode = kCGTextFill;
    Shadow shadow;

    uint8_t* pixel(int column, int row) { return data + row * bytesPerRow + column * 4; }
};

namespace {

// User-space CTM starts with the origin at the bottom left: device row 0 is the top.
CGAffineTransform toRows(const CGContext* c) {
    return CGAffineTransformConcat(c->ctm, CGAffineTransform{1, 0, 0, -1, 0, CGFloat(c->height)});
}

Colour premultiplied(CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    const float alpha = float(std::clamp<CGFloat>(a, 0, 1));
    return {float(std::clamp<CGFloat>(r, 0, 1)) * alpha, float(std::clamp<CGFloat>(g, 0, 1)) * alpha,
            float(std::clamp<CGFloat>(b, 0, 1)) * alpha, alpha};
}

uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Source-over of a premultiplied colour onto one pixel.
void blend(CGContext* c, int column, int row, const Colour& src) {
    if (column < 0 || row < 0 || column >= c->width || row >= c->height || src[3] <= 0) {
        return;
    }
    uint8_t* p = c->pixel(column, row);
    const float keep = 1.0f - src[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = toByte(src[i] + p[i] / 255.0f * keep);
    }
    p[3] = c->opaque ? 0xFF : toByte(src[3] + p[3] / 255.0f * keep);
}

// Device pixels covered by a user rectangle, clipped to the bitmap.
struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox deviceBox(const CGContext* c, CGRect rect) {
    const CGAffineTransform t = toRows(c);
    const CGPoint p0 = CGPointApplyAffineTransform(rect.origin, t);
    const CGPoint p1 =
        CGPointApplyAffineTransform(CGPointMake(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height), t);
    auto clampTo = [](double v, int limit) { return int(std::clamp(std::lround(v), 0L, long(limit))); };
    return {clampTo(std::min(p0.x, p1.x), c->width), clampTo(std::min(p0.y, p1.y), c->height),
            clampTo(std::max(p0.x, p1.x), c->width), clampTo(std::max(p0.y, p1.y), c->height)};
}

// A premultiplied float layer of the whole bitmap.
struct Layer {
    int width, height;
    std::vector<Colour> pixels;
    Layer(int w, int h) : width(w), height(h), pixels(size_t(w) * h, Colour{0, 0, 0, 0}) {}
    Colour& at(int x, int y) { return pixels[size_t(y) * width + x]; }
};

Colour over(const Colour& top, const Colour& bottom) {
    const float keep = 1.0f - top[3];
    return {top[0] + bottom[0] * keep, top[1] + bottom[1] * keep, top[2] + bottom[2] * keep, top[3] + bottom[3] * keep};
}

Colour scaled(const Colour& c, float k) { return {c[0] * k, c[1] * k, c[2] * k, c[3] * k}; }

// One pass of a separable Gaussian blur over an alpha plane.
std::vector<float> blurPass(const std::vector<float>& in, int w, int h, const std::vector<float>& kernel,
                            bool horizontal) {
    const int radius = int(kernel.size() / 2);
    std::vector<float> out(in.size(), 0.0f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int sx = horizontal ? x + k : x;
                const int sy = horizontal ? y : y + k;
                if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                    sum += in[size_t(sy) * w + sx] * kernel[k + radius];
                }
            }
            out[size_t(y) * w + x] = sum;
        }
    }
    return out;
}

std::vector<float> blurred(std::vector<float> alpha, int w, int h, CGFloat blur) {
    const double sigma = blur / 2.0;
    if (sigma < 0.25) {
        return alpha;
    }
    const int radius = int(std::ceil(sigma * 3));
    std::vector<float> kernel(size_t(radius) * 2 + 1);
    float total = 0;
    for (int k = -radius; k <= radius; ++k) {
        total += kernel[k + radius] = float(std::exp(-(k * k) / (2 * sigma * sigma)));
    }
    for (float& v : kernel) {
        v /= total;
    }
    return blurPass(blurPass(alpha, w, h, kernel, true), w, h, kernel, false);
}

void drawShadow(CGContext* c, Layer& layer) {
    std::vector<float> alpha(layer.pixels.size());
    for (size_t i = 0; i < alpha.size(); ++i) {
        alpha[i] = layer.pixels[i][3];
    }
    alpha = blurred(std::move(alpha), layer.width, layer.height, c->shadow.blur);
    const int dx = int(std::lround(c->shadow.offset.width));
    const int dy = int(std::lround(c->shadow.offset.height));
    const Colour shade = premultiplied(0, 0, 0, 1.0 / 3.0);
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            blend(c, x + dx, y - dy, scaled(shade, alpha[size_t(y) * layer.width + x]));
        }
    }
}

}  // namespace

CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent, size_t bytesPerRow,
                                   CGColorSpaceRef space, uint32_t bitmapInfo) {
    const uint32_t alpha = bitmapInfo & kCGBitmapAlphaInfoMask;
    const bool supportedAlpha = alpha == kCGImageAlphaPremultipliedLast || alpha == kCGImageAlphaNoneSkipLast;
    if (!data || !space || bitsPerComponent != 8 || bytesPerRow < width * 4 || !supportedAlpha ||
        (bitmapInfo & ~kCGBitmapAlphaInfoMask) != kCGBitmapByteOrder32Big || width == 0 || height == 0 ||
        width > 0x7FFF || height > 0x7FFF) {
        return nullptr;
    }
    CGContext* context = new CGContext();
    context->data = static_cast<uint8_t*>(data);
    context->width = int(width);
    context->height = int(height);
    context->bytesPerRow = bytesPerRow;
    context->opaque = alpha == kCGImageAlphaNoneSkipLast;
    context->space = CGColorSpaceRetain(space);
    return context;
}

void CGContextRelease(CGContextRef context) {
    if (context) {
        CGColorSpaceRelease(context->space);
        delete context;
    }
}

void CGContextTranslateCTM(CGContextRef context, CGFloat tx, CGFloat ty) {
    context->ctm = CGAffineTransformConcat(CGAffineTransform{1, 0, 0, 1, tx, ty}, context->ctm);
}

void CGContextScaleCTM(CGContextRef context, CGFloat sx, CGFloat sy) {
    context->ctm = CGAffineTransformConcat(CGAffineTransform{sx, 0, 0, sy, 0, 0}, context->ctm);
}

CGAffineTransform CGContextGetCTM(CGContextRef context) { return context->ctm; }

void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    context->fill = premultiplied(red, green, blue, alpha);
}

void CGContextSetRGBStrokeColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    context->stroke = premultiplied(red, green, blue, alpha);
}

void CGContextSetLineWidth(CGContextRef context, CGFloat width) { context->lineWidth = width; }

CGFloat CGContextGetLineWidth(CGContextRef context) { return context->lineWidth; }

void CGContextSetTextDrawingMode(CGContextRef context, CGTextDrawingMode mode) { context->textMode = mode; }

CGTextDrawingMode CGContextGetTextDrawingMode(CGContextRef context) { return context->textMode; }

void CGContextSetShadow(CGContextRef context, CGSize offset, CGFloat blur) {
    context->shadow = Shadow{true, offset, std::max<CGFloat>(blur, 0)};
}

void CGContextClearRect(CGContextRef context, CGRect rect) {
    const PixelBox box = deviceBox(context, rect);
    for (int y = box.y0; y < box.y1; ++y) {
        std::fill(context->pixel(box.x0, y), context->pixel(box.x1, y), 0);
    }
}

void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image) {
    const int w = int(CGImageGetWidth(image));
    const int h = int(CGImageGetHeight(image));
    if (!image || rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    const uint8_t* src = CGImageGetPixels(image);
    const CGAffineTransform toUser = CGAffineTransformInvert(toRows(context));
    const PixelBox box = deviceBox(context, rect);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const CGPoint u = CGPointApplyAffineTransform(CGPointMake(x + 0.5, y + 0.5), toUser);
            const int column = std::clamp(int((u.x - rect.origin.x) / rect.size.width * w), 0, w - 1);
            const int row = std::clamp(int((rect.origin.y + rect.size.height - u.y) / rect.size.height * h), 0, h - 1);
            const uint8_t* s = src + (size_t(row) * w + column) * 4;
            const float a = s[3] / 255.0f;
            blend(context, x, y, Colour{s[0] / 255.0f * a, s[1] / 255.0f * a, s[2] / 255.0f * a, a});
        }
    }
}

void CGContextDrawTextMasks(CGContextRef context, CGPoint origin, const CGTextMasks& masks) {
    const CGTextDrawingMode mode = context->textMode;
    if (mode == kCGTextInvisible || masks.width <= 0 || masks.height <= 0) {
        return;
    }
    const bool filled = mode == kCGTextFill || mode == kCGTextFillStroke;
    const bool stroked = (mode == kCGTextStroke || mode == kCGTextFillStroke) && !masks.stroke.empty();
    Layer layer(context->width, context->height);
    const CGAffineTransform t = toRows(context);
    for (int j = 0; j < masks.height; ++j) {
        for (int i = 0; i < masks.width; ++i) {
            const CGPoint d = CGPointApplyAffineTransform(CGPointMake(origin.x + i + 0.5, origin.y + j + 0.5), t);
            const int x = int(std::floor(d.x));
            const int y = int(std::floor(d.y));
            if (x < 0 || y < 0 || x >= layer.width || y >= layer.height) {
                continue;
            }
            const size_t k = size_t(j) * masks.width + i;
            Colour c{0, 0, 0, 0};
            if (filled && !masks.fill.empty()) {
                c = scaled(context->fill, masks.fill[k] / 255.0f);
            }
            if (stroked) {
                c = over(scaled(context->stroke, masks.stroke[k] / 255.0f), c);
            }
            layer.at(x, y) = over(c, layer.at(x, y));
        }
    }
    if (context->shadow.on) {
        drawShadow(context, layer);
    }
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            blend(context, x, y, layer.at(x, y));
        }
    }
}
