#include "CoreGraphics/CGContext.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

// For the per-pixel copies: their loops decide nothing a fuzzer could learn from, and tracing
// every comparison in them makes an image near the size limit take tens of seconds to draw.
#if defined(__clang__)
#define PIXEL_LOOP __attribute__((no_sanitize("coverage")))
#else
#define PIXEL_LOOP
#endif

namespace {

typedef std::array<float, 4> Colour;  // premultiplied R, G, B, A in 0-1

struct Shadow {
    bool on = false;
    CGSize offset{0, 0};
    CGFloat blur = 0;
};

// What saving the graphics state keeps besides cairo's own clip.
struct GState {
    CGAffineTransform ctm = CGAffineTransformIdentity;
    Colour fill{0, 0, 0, 1};
    Colour stroke{0, 0, 0, 1};
    CGFloat lineWidth = 1;
    CGTextDrawingMode textMode = kCGTextFill;
    Shadow shadow;
    // Whether a clip was set since the state was made (saving and restoring keep it with the clip).
    bool clipped = false;
};

// Device pixels an operation can touch, clipped to the bitmap; x1 and y1 are exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

}  // namespace

struct CGContext {
    uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    size_t bytesPerRow = 0;
    bool opaque = false;
    CGColorSpaceRef space = nullptr;
    // cairo's copy of the bitmap and its drawing state, made by the first operation that draws
    // through cairo (drawing()): decoding an image into a new bitmap needs neither.
    mutable cairo_surface_t* surface = nullptr;
    mutable cairo_t* cr = nullptr;
    // Set by a clear of the whole bitmap and not yet written to it: the next operation that reads
    // or draws the bitmap writes it first (settleClear()), unless it writes every pixel itself.
    bool clearPending = false;
    GState state;
    std::vector<GState> saved;
};

struct CGGradient {
    std::vector<std::array<CGFloat, 5>> stops;  // location, R, G, B, A
};

namespace {

// User space starts with the origin at the bottom left: device row 0 is the top.
CGAffineTransform toRows(const CGContext* c) {
    return CGAffineTransformConcat(c->state.ctm, CGAffineTransform{1, 0, 0, -1, 0, CGFloat(c->height)});
}

void setMatrix(const CGContext* c) {
    const CGAffineTransform t = toRows(c);
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_set_matrix(c->cr, &m);
}

// The context's cairo drawing state over its own copy of the bitmap, made at the first call.
cairo_t* drawing(const CGContext* c) {
    if (!c->cr) {
        c->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c->width, c->height);
        c->cr = cairo_create(c->surface);
        setMatrix(c);
    }
    return c->cr;
}

// The transform into cairo, once cairo draws for the context (it takes the current one when made).
void applyMatrix(CGContext* c) {
    if (c->cr) setMatrix(c);
}

// Writes a pending clear of the whole bitmap: every pixel's bytes zero.
void settleClear(CGContext* c) {
    if (!c->clearPending) return;
    for (int y = 0; y < c->height; ++y) std::memset(c->data + size_t(y) * c->bytesPerRow, 0, size_t(c->width) * 4);
    c->clearPending = false;
}

Colour premultiplied(CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    const float alpha = float(std::clamp<CGFloat>(a, 0, 1));
    return {float(std::clamp<CGFloat>(r, 0, 1)) * alpha, float(std::clamp<CGFloat>(g, 0, 1)) * alpha,
            float(std::clamp<CGFloat>(b, 0, 1)) * alpha, alpha};
}

// cairo takes straight colours.
void setSource(cairo_t* cr, const Colour& c) {
    if (c[3] <= 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        return;
    }
    cairo_set_source_rgba(cr, c[0] / c[3], c[1] / c[3], c[2] / c[3], c[3]);
}

// Whole pixels covering x0-x1 and y0-y1, kept within a width and a height.
PixelBox clampedBox(double x0, double y0, double x1, double y1, int width, int height) {
    auto clampTo = [](double v, int limit) { return int(std::clamp<double>(v, 0, limit)); };
    return {clampTo(std::floor(x0), width), clampTo(std::floor(y0), height), clampTo(std::ceil(x1), width),
            clampTo(std::ceil(y1), height)};
}

PixelBox clampBox(const CGContext* c, double x0, double y0, double x1, double y1) {
    return clampedBox(x0, y0, x1, y1, c->width, c->height);
}

struct Extent {
    double x0, y0, x1, y1;
};

// The bounds of a rectangle's four corners after one of cairo's conversions between user and
// device space.
template <typename Convert>
Extent convertedExtent(double x0, double y0, double x1, double y1, Convert convert) {
    double xs[4] = {x0, x1, x0, x1};
    double ys[4] = {y0, y0, y1, y1};
    Extent e{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < 4; ++i) {
        convert(&xs[i], &ys[i]);
        e.x0 = std::min(e.x0, xs[i]);
        e.x1 = std::max(e.x1, xs[i]);
        e.y0 = std::min(e.y0, ys[i]);
        e.y1 = std::max(e.y1, ys[i]);
    }
    return e;
}

// The device box of a user rectangle given by two corners, with a pixel to spare for
// antialiasing.
PixelBox userBox(const CGContext* c, double x0, double y0, double x1, double y1) {
    const Extent e =
        convertedExtent(x0, y0, x1, y1, [c](double* x, double* y) { cairo_user_to_device(drawing(c), x, y); });
    return clampBox(c, e.x0 - 1, e.y0 - 1, e.x1 + 1, e.y1 + 1);
}

PixelBox rectBox(const CGContext* c, CGRect r) {
    return userBox(c, r.origin.x, r.origin.y, r.origin.x + r.size.width, r.origin.y + r.size.height);
}

PixelBox clipBox(const CGContext* c) {
    double x0, y0, x1, y1;
    cairo_clip_extents(drawing(c), &x0, &y0, &x1, &y1);
    return userBox(c, x0, y0, x1, y1);
}

// The caller's RGBA bytes under the box into cairo's native ARGB words, both premultiplied.
// False when cairo could not make the copy (out of memory): nothing is drawn then.
PIXEL_LOOP bool readIn(CGContext* c, const PixelBox& box) {
    settleClear(c);
    drawing(c);
    if (cairo_surface_status(c->surface) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(c->surface);
    uint8_t* base = cairo_image_surface_get_data(c->surface);
    const int stride = cairo_image_surface_get_stride(c->surface);
    const uint32_t forcedAlpha = c->opaque ? 0xFF000000u : 0;
    for (int y = box.y0; y < box.y1; ++y) {
        const uint8_t* src = c->data + size_t(y) * c->bytesPerRow + size_t(box.x0) * 4;
        uint32_t* dst = reinterpret_cast<uint32_t*>(base + size_t(y) * stride) + box.x0;
        for (uint32_t* const end = dst + box.width(); dst != end; src += 4, ++dst)
            *dst = forcedAlpha | (uint32_t(src[3]) << 24) | (uint32_t(src[0]) << 16) | (uint32_t(src[1]) << 8) | src[2];
    }
    cairo_surface_mark_dirty_rectangle(c->surface, box.x0, box.y0, box.width(), box.height());
    return true;
}

PIXEL_LOOP void writeOut(CGContext* c, const PixelBox& box) {
    cairo_surface_flush(c->surface);
    const uint8_t* base = cairo_image_surface_get_data(c->surface);
    const int stride = cairo_image_surface_get_stride(c->surface);
    const uint8_t forcedAlpha = c->opaque ? 0xFF : 0;
    for (int y = box.y0; y < box.y1; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(base + size_t(y) * stride) + box.x0;
        uint8_t* dst = c->data + size_t(y) * c->bytesPerRow + size_t(box.x0) * 4;
        for (const uint32_t* const end = src + box.width(); src != end; ++src, dst += 4) {
            const uint32_t word = *src;
            dst[0] = uint8_t(word >> 16);
            dst[1] = uint8_t(word >> 8);
            dst[2] = uint8_t(word);
            dst[3] = uint8_t(word >> 24) | forcedAlpha;
        }
    }
}

// Runs a cairo drawing step over the pixels it can touch.
template <typename Draw>
void drawIn(CGContext* c, const PixelBox& box, Draw draw) {
    if (box.empty() || !readIn(c, box)) {
        cairo_new_path(drawing(c));
        return;
    }
    draw();
    writeOut(c, box);
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox shifted(const CGContext* c, const PixelBox& b, int dx, int dy) {
    return clampBox(c, b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy);
}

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

int blurRadius(CGFloat blur) {
    const double sigma = blur / 2.0;
    return sigma < 0.25 ? 0 : int(std::ceil(sigma * 3));
}

// cairo has no blur: a Gaussian one over the alpha plane.
std::vector<float> blurred(std::vector<float> alpha, int w, int h, CGFloat blur) {
    const int radius = blurRadius(blur);
    if (radius == 0) {
        return alpha;
    }
    const double sigma = blur / 2.0;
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

struct SurfaceHandle {
    cairo_surface_t* surface;
    explicit SurfaceHandle(cairo_surface_t* s) : surface(s) {}
    ~SurfaceHandle() { cairo_surface_destroy(surface); }
    SurfaceHandle(const SurfaceHandle&) = delete;
    SurfaceHandle& operator=(const SurfaceHandle&) = delete;
};

// The text layer over a part of the masks, in mask pixels: fill colour through the fill mask,
// stroke colour over it. Null when cairo cannot make a surface that large.
cairo_surface_t* textLayer(const CGContext* c, const CGTextMasks& masks, const PixelBox& part) {
    const CGTextDrawingMode mode = c->state.textMode;
    const bool filled = (mode == kCGTextFill || mode == kCGTextFillStroke) && !masks.fill.empty();
    const bool stroked = (mode == kCGTextStroke || mode == kCGTextFillStroke) && !masks.stroke.empty();
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part.width(), part.height());
    if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(layer);
        return nullptr;
    }
    uint8_t* base = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int j = 0; j < part.height(); ++j) {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + size_t(j) * stride);
        for (int i = 0; i < part.width(); ++i) {
            const size_t k = size_t(part.y0 + j) * masks.width + size_t(part.x0 + i);
            const float f = filled ? masks.fill[k] / 255.0f : 0;
            const float s = stroked ? masks.stroke[k] / 255.0f : 0;
            Colour out;
            for (int n = 0; n < 4; ++n) {
                const float top = c->state.stroke[n] * s;
                out[n] = top + c->state.fill[n] * f * (1 - c->state.stroke[3] * s);
            }
            auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            row[i] = (byte(out[3]) << 24) | (byte(out[0]) << 16) | (byte(out[1]) << 8) | byte(out[2]);
        }
    }
    cairo_surface_mark_dirty(layer);
    return layer;
}

// The mask pixels that land on the device box, the masks placed at origin in user space.
PixelBox maskPartIn(const CGContext* c, CGPoint origin, const CGTextMasks& masks, const PixelBox& device) {
    const Extent e = convertedExtent(device.x0, device.y0, device.x1, device.y1,
                                     [c](double* x, double* y) { cairo_device_to_user(drawing(c), x, y); });
    return clampedBox(e.x0 - origin.x, e.y0 - origin.y, e.x1 - origin.x, e.y1 - origin.y, masks.width, masks.height);
}

// Black at a third opacity through the blurred alpha of a device-space layer, offset in device
// pixels.
void paintShadow(CGContext* c, cairo_surface_t* deviceLayer, const PixelBox& at, int dx, int dy) {
    const int w = at.width();
    const int h = at.height();
    cairo_surface_flush(deviceLayer);
    const uint8_t* base = cairo_image_surface_get_data(deviceLayer);
    const int stride = cairo_image_surface_get_stride(deviceLayer);
    std::vector<float> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(base + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            alpha[size_t(y) * w + x] = (row[x] >> 24) / 255.0f;
        }
    }
    alpha = blurred(std::move(alpha), w, h, c->state.shadow.blur);
    SurfaceHandle mask(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    uint8_t* maskBase = cairo_image_surface_get_data(mask.surface);
    const int maskStride = cairo_image_surface_get_stride(mask.surface);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            maskBase[size_t(y) * maskStride + x] =
                uint8_t(std::lround(std::clamp(alpha[size_t(y) * w + x], 0.0f, 1.0f) * 255.0f));
        }
    }
    cairo_surface_mark_dirty(mask.surface);
    cairo_set_source_rgba(drawing(c), 0, 0, 0, 1.0 / 3.0);
    cairo_mask_surface(drawing(c), mask.surface, at.x0 + dx, at.y0 + dy);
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
        settleClear(context);
        if (context->cr) {
            cairo_destroy(context->cr);
            cairo_surface_destroy(context->surface);
        }
        CGColorSpaceRelease(context->space);
        delete context;
    }
}

void CGContextTranslateCTM(CGContextRef context, CGFloat tx, CGFloat ty) {
    context->state.ctm = CGAffineTransformConcat(CGAffineTransform{1, 0, 0, 1, tx, ty}, context->state.ctm);
    applyMatrix(context);
}

void CGContextScaleCTM(CGContextRef context, CGFloat sx, CGFloat sy) {
    context->state.ctm = CGAffineTransformConcat(CGAffineTransform{sx, 0, 0, sy, 0, 0}, context->state.ctm);
    applyMatrix(context);
}

CGAffineTransform CGContextGetCTM(CGContextRef context) { return context->state.ctm; }

void CGContextConcatCTM(CGContextRef context, CGAffineTransform transform) {
    context->state.ctm = CGAffineTransformConcat(transform, context->state.ctm);
    applyMatrix(context);
}

void CGContextSaveGState(CGContextRef context) {
    context->saved.push_back(context->state);
    cairo_save(drawing(context));
}

void CGContextRestoreGState(CGContextRef context) {
    if (context->saved.empty()) {
        return;
    }
    context->state = context->saved.back();
    context->saved.pop_back();
    cairo_restore(drawing(context));
    applyMatrix(context);
}

void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    context->state.fill = premultiplied(red, green, blue, alpha);
}

void CGContextSetRGBStrokeColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    context->state.stroke = premultiplied(red, green, blue, alpha);
}

void CGContextSetLineWidth(CGContextRef context, CGFloat width) { context->state.lineWidth = width; }

CGFloat CGContextGetLineWidth(CGContextRef context) { return context->state.lineWidth; }

void CGContextSetTextDrawingMode(CGContextRef context, CGTextDrawingMode mode) { context->state.textMode = mode; }

CGTextDrawingMode CGContextGetTextDrawingMode(CGContextRef context) { return context->state.textMode; }

void CGContextSetShadow(CGContextRef context, CGSize offset, CGFloat blur) {
    context->state.shadow = Shadow{true, offset, std::max<CGFloat>(blur, 0)};
}

void CGContextBeginPath(CGContextRef context) { cairo_new_path(drawing(context)); }

void CGContextMoveToPoint(CGContextRef context, CGFloat x, CGFloat y) { cairo_move_to(drawing(context), x, y); }

void CGContextAddLineToPoint(CGContextRef context, CGFloat x, CGFloat y) { cairo_line_to(drawing(context), x, y); }

void CGContextAddRect(CGContextRef context, CGRect rect) {
    cairo_rectangle(drawing(context), rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

void CGContextAddArc(CGContextRef context, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                     int clockwise) {
    // cairo sweeps towards growing angles, which is anticlockwise in the y-up user space.
    if (clockwise) {
        cairo_arc_negative(drawing(context), x, y, radius, startAngle, endAngle);
    } else {
        cairo_arc(drawing(context), x, y, radius, startAngle, endAngle);
    }
}

void CGContextAddEllipseInRect(CGContextRef context, CGRect rect) {
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    cairo_save(drawing(context));
    cairo_translate(drawing(context), rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
    cairo_scale(drawing(context), rect.size.width / 2, rect.size.height / 2);
    cairo_new_sub_path(drawing(context));
    cairo_arc(drawing(context), 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(drawing(context));
    cairo_restore(drawing(context));
}

void CGContextClosePath(CGContextRef context) { cairo_close_path(drawing(context)); }

void CGContextFillPath(CGContextRef context) {
    double x0, y0, x1, y1;
    cairo_fill_extents(drawing(context), &x0, &y0, &x1, &y1);
    drawIn(context, userBox(context, x0, y0, x1, y1), [context] {
        setSource(drawing(context), context->state.fill);
        cairo_fill(drawing(context));
    });
}

void CGContextStrokePath(CGContextRef context) {
    cairo_set_line_width(drawing(context), context->state.lineWidth);
    double x0, y0, x1, y1;
    cairo_stroke_extents(drawing(context), &x0, &y0, &x1, &y1);
    drawIn(context, userBox(context, x0, y0, x1, y1), [context] {
        setSource(drawing(context), context->state.stroke);
        cairo_stroke(drawing(context));
    });
}

void CGContextFillRect(CGContextRef context, CGRect rect) {
    cairo_new_path(drawing(context));
    CGContextAddRect(context, rect);
    CGContextFillPath(context);
}

void CGContextStrokeRect(CGContextRef context, CGRect rect) {
    cairo_new_path(drawing(context));
    CGContextAddRect(context, rect);
    CGContextStrokePath(context);
}

void CGContextClip(CGContextRef context) {
    cairo_clip(drawing(context));
    context->state.clipped = true;
}

void CGContextClipToRect(CGContextRef context, CGRect rect) {
    cairo_new_path(drawing(context));
    CGContextAddRect(context, rect);
    CGContextClip(context);
}

CGGradientRef CGGradientCreateWithColorComponents(CGColorSpaceRef space, const CGFloat* components,
                                                  const CGFloat* locations, size_t count) {
    if (!space || !components || count == 0) {
        return nullptr;
    }
    CGGradient* gradient = new CGGradient();
    for (size_t i = 0; i < count; ++i) {
        const CGFloat at = locations ? locations[i] : (count == 1 ? 0 : CGFloat(i) / CGFloat(count - 1));
        const CGFloat* rgba = components + i * 4;
        gradient->stops.push_back({at, rgba[0], rgba[1], rgba[2], rgba[3]});
    }
    return gradient;
}

void CGGradientRelease(CGGradientRef gradient) { delete gradient; }

void CGContextDrawLinearGradient(CGContextRef context, CGGradientRef gradient, CGPoint start, CGPoint end, uint32_t) {
    if (!gradient) {
        return;
    }
    drawIn(context, clipBox(context), [context, gradient, start, end] {
        cairo_pattern_t* pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
        for (const auto& stop : gradient->stops) {
            cairo_pattern_add_color_stop_rgba(pattern, stop[0], stop[1], stop[2], stop[3], stop[4]);
        }
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(drawing(context), pattern);
        cairo_paint(drawing(context));
        cairo_pattern_destroy(pattern);
    });
}

namespace {

// Whether the user rectangle is the whole bitmap or more, placed as it stands (no transform, no clip).
bool coversTheBitmap(const CGContext* c, CGRect r) {
    const CGAffineTransform& t = c->state.ctm;
    const bool identity = t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 && t.tx == 0 && t.ty == 0;
    return identity && !c->state.clipped && r.origin.x <= 0 && r.origin.y <= 0 &&
           r.origin.x + r.size.width >= c->width && r.origin.y + r.size.height >= c->height;
}

}  // namespace

void CGContextClearRect(CGContextRef context, CGRect rect) {
    if (coversTheBitmap(context, rect)) {
        context->clearPending = true;
        return;
    }
    drawIn(context, rectBox(context, rect), [context, rect] {
        cairo_save(drawing(context));
        cairo_set_operator(drawing(context), CAIRO_OPERATOR_CLEAR);
        cairo_new_path(drawing(context));
        cairo_rectangle(drawing(context), rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        cairo_set_antialias(drawing(context), CAIRO_ANTIALIAS_NONE);
        cairo_fill(drawing(context));
        cairo_restore(drawing(context));
    });
}

namespace {

// The image's pixels, premultiplied, as cairo's native ARGB words.
PIXEL_LOOP cairo_surface_t* imageSurface(CGImageRef image) {
    const int w = int(CGImageGetWidth(image));
    const int h = int(CGImageGetHeight(image));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    uint8_t* base = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* s = CGImageGetPixels(image);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + size_t(y) * stride);
        for (uint32_t* const end = row + w; row != end; ++row, s += 4) {
            const uint32_t a = s[3];
            *row = (a << 24) | ((s[0] * a + 127) / 255 << 16) | ((s[1] * a + 127) / 255 << 8) | (s[2] * a + 127) / 255;
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Fills the rectangle from the image through a pattern matrix (user space to image pixels).
void fillWithImage(CGContextRef context, CGRect rect, CGImageRef image, const cairo_matrix_t& m,
                   cairo_extend_t extend) {
    SurfaceHandle source(imageSurface(image));
    drawIn(context, rectBox(context, rect), [&] {
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source.surface);
        cairo_pattern_set_matrix(pattern, &m);
        cairo_pattern_set_extend(pattern, extend);
        cairo_set_source(drawing(context), pattern);
        cairo_new_path(drawing(context));
        cairo_rectangle(drawing(context), rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
        cairo_fill(drawing(context));
        cairo_pattern_destroy(pattern);
    });
}

bool coversTheWholeBitmap(const CGContext* c, CGRect rect, CGImageRef image) {
    return coversTheBitmap(c, rect) && rect.origin.x == 0 && rect.origin.y == 0 && rect.size.width == c->width &&
           rect.size.height == c->height && CGImageGetWidth(image) == size_t(c->width) &&
           CGImageGetHeight(image) == size_t(c->height);
}

bool isClear(const CGContext* c) {
    if (c->clearPending) return true;
    const size_t rowBytes = size_t(c->width) * 4;
    for (int y = 0; y < c->height; ++y) {
        // Every byte is the first one, and that is 0.
        const uint8_t* row = c->data + size_t(y) * c->bytesPerRow;
        if (row[0] != 0 || std::memcmp(row, row + 1, rowBytes - 1) != 0) return false;
    }
    return true;
}

// The alpha bytes of two RGBA pixels read as one 64-bit word, whatever the machine's byte order.
uint64_t alphaOfTwoPixels() {
    const uint8_t bytes[8] = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
    uint64_t mask;
    std::memcpy(&mask, bytes, sizeof(mask));
    return mask;
}

// Whether every pixel of a row of straight RGBA is opaque, two pixels to a word: its premultiplied
// pixels are its own.
PIXEL_LOOP bool isOpaqueRow(const uint8_t* s, int width) {
    const uint64_t alphas = alphaOfTwoPixels();
    for (const uint8_t* const end = s + size_t(width / 2) * 8; s != end; s += 8) {
        uint64_t two;
        std::memcpy(&two, s, sizeof(two));
        if ((two & alphas) != alphas) return false;
    }
    return width % 2 == 0 || s[3] == 0xFF;
}

// Premultiplies one or two pixels of straight RGBA in place (a clear one becomes all zeros, but
// for the alpha an opaque bitmap forces).
PIXEL_LOOP void premultiplyPixels(uint8_t* bytes, int count, uint8_t forcedAlpha) {
    for (uint8_t* const end = bytes + 4 * count; bytes != end; bytes += 4) {
        const uint32_t a = bytes[3];
        if (a == 0xFF) continue;
        for (int c = 0; c < 3; ++c) bytes[c] = uint8_t((bytes[c] * a + 127) / 255);
        bytes[3] = uint8_t(a | forcedAlpha);
    }
}

// Premultiplies a row of straight RGBA onto a clear row, two pixels to a word: a clear pair is
// written clear (unless the bitmap is opaque), an opaque pair copied as it stands; a sheet is
// mostly the one or the other. Every byte of the row is written, so the row need not hold its
// clear yet.
PIXEL_LOOP void premultiplyOntoClearRow(const uint8_t* s, uint8_t* dst, int width, uint8_t forcedAlpha) {
    const uint64_t alphas = alphaOfTwoPixels();
    for (const uint8_t* const end = s + size_t(width / 2) * 8; s != end; s += 8, dst += 8) {
        uint64_t two;
        std::memcpy(&two, s, sizeof(two));
        const uint64_t alpha = two & alphas;
        if (alpha == 0 && forcedAlpha == 0) {
            two = 0;
        } else if (alpha != alphas) {
            // Bytes in memory order R, G, B, A, one pixel and then the other.
            uint8_t pixels[8];
            std::memcpy(pixels, &two, sizeof(pixels));
            premultiplyPixels(pixels, 2, forcedAlpha);
            std::memcpy(&two, pixels, sizeof(pixels));
        }
        std::memcpy(dst, &two, sizeof(two));
    }
    if (width % 2 == 0) return;
    uint8_t last[4];
    std::memcpy(last, s, sizeof(last));
    premultiplyPixels(last, 1, forcedAlpha);
    std::memcpy(dst, last, sizeof(last));
}

// An image drawn pixel for pixel over the whole of a clear bitmap leaves exactly its premultiplied
// pixels there, as the composite below would: decoding an image into a new bitmap is one pass, and
// a row of opaque pixels is copied as it stands (every row of an image without alpha, whose
// decoder made each pixel opaque, without looking).
bool copyOntoClearBitmap(CGContextRef c, CGRect rect, CGImageRef image) {
    if (!coversTheWholeBitmap(c, rect, image) || !isClear(c)) return false;
    const bool opaqueImage = CGImageGetAlphaInfo(image) == kCGImageAlphaNone;
    const uint8_t* s = CGImageGetPixels(image);
    const uint8_t forcedAlpha = c->opaque ? 0xFF : 0;
    const size_t rowBytes = size_t(c->width) * 4;
    for (int y = 0; y < c->height; ++y, s += rowBytes) {
        uint8_t* dst = c->data + size_t(y) * c->bytesPerRow;
        if (opaqueImage || isOpaqueRow(s, c->width))
            std::memcpy(dst, s, rowBytes);
        else
            premultiplyOntoClearRow(s, dst, c->width, forcedAlpha);
    }
    c->clearPending = false;
    return true;
}

}  // namespace

void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image) {
    if (!image || rect.size.width <= 0 || rect.size.height <= 0 || copyOntoClearBitmap(context, rect, image)) {
        return;
    }
    const double w = double(CGImageGetWidth(image));
    const double h = double(CGImageGetHeight(image));
    // The image's top row at the rectangle's largest y.
    cairo_matrix_t m;
    cairo_matrix_init(&m, w / rect.size.width, 0, 0, -h / rect.size.height, -rect.origin.x * w / rect.size.width,
                      (rect.origin.y + rect.size.height) * h / rect.size.height);
    fillWithImage(context, rect, image, m, CAIRO_EXTEND_PAD);
}

CGImageRef CGBitmapContextCreateImage(CGContextRef context) {
    if (!context) {
        return nullptr;
    }
    settleClear(context);
    std::vector<uint8_t> straight(size_t(context->width) * context->height * 4);
    for (int y = 0; y < context->height; ++y) {
        const uint8_t* src = context->data + size_t(y) * context->bytesPerRow;
        uint8_t* dst = straight.data() + size_t(y) * context->width * 4;
        for (int x = 0; x < context->width; ++x, src += 4, dst += 4) {
            const uint8_t a = context->opaque ? 0xFF : src[3];
            for (int i = 0; i < 3; ++i) {
                dst[i] = a ? uint8_t(std::min(255, (src[i] * 255 + a / 2) / a)) : 0;
            }
            dst[3] = a;
        }
    }
    return CGImageCreateWithPixels(size_t(context->width), size_t(context->height), straight.data());
}

void CGContextDrawTextMasks(CGContextRef context, CGPoint origin, const CGTextMasks& masks) {
    if (context->state.textMode == kCGTextInvisible || masks.width <= 0 || masks.height <= 0) {
        return;
    }
    const PixelBox text = userBox(context, origin.x, origin.y, origin.x + masks.width, origin.y + masks.height);
    const Shadow& shadow = context->state.shadow;
    const int radius = shadow.on ? blurRadius(shadow.blur) : 0;
    // The text in device space, with room for the blur around it.
    const PixelBox at = clampBox(context, text.x0 - radius, text.y0 - radius, text.x1 + radius, text.y1 + radius);
    if (at.empty()) {
        return;
    }
    // Only the masks' pixels that reach the bitmap become a layer, however large the masks are.
    const PixelBox part = maskPartIn(context, origin, masks, at);
    if (part.empty()) {
        return;
    }
    cairo_surface_t* layerSurface = textLayer(context, masks, part);
    if (!layerSurface) {
        return;
    }
    SurfaceHandle layer(layerSurface);
    SurfaceHandle device(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, at.width(), at.height()));
    cairo_t* cr = cairo_create(device.surface);
    cairo_translate(cr, -at.x0, -at.y0);
    cairo_matrix_t m;
    cairo_get_matrix(drawing(context), &m);
    cairo_transform(cr, &m);
    // Each mask pixel is one pixel of user space, row j at user y origin.y + j.
    cairo_set_source_surface(cr, layer.surface, origin.x + part.x0, origin.y + part.y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Shadow offsets are in base space, y up.
    const int dx = int(std::lround(shadow.offset.width));
    const int dy = -int(std::lround(shadow.offset.height));
    const PixelBox touched = shadow.on ? unite(at, shifted(context, at, dx, dy)) : at;
    drawIn(context, touched, [&] {
        cairo_save(drawing(context));
        cairo_identity_matrix(drawing(context));
        if (shadow.on) {
            paintShadow(context, device.surface, at, dx, dy);
        }
        cairo_set_source_surface(drawing(context), device.surface, at.x0, at.y0);
        cairo_paint(drawing(context));
        cairo_restore(drawing(context));
    });
}

CGRect CGContextGetClipBoundingBox(CGContextRef context) {
    double x0, y0, x1, y1;
    cairo_clip_extents(drawing(context), &x0, &y0, &x1, &y1);
    return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}
