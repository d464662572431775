#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreGraphics/CGContext.h"
#include "CoreGraphics/CGImage.h"
#include "UIKit/UIGeometry.h"

// An image in points: a bitmap at a scale (pixels per point), and cap insets when it is made
// resizable, so that it keeps its corners and stretches its middle when drawn larger. Images are
// shared and never change.
class UIImage {
public:
    // The bitmap is retained; null for a null bitmap.
    static std::shared_ptr<UIImage> imageWithCGImage(CGImageRef image, CGFloat scale = 1);
    // Decodes the file; an "@2x" name is read at scale 2, and on a Retina screen the "@2x" file beside
    // the one named is read instead when there is one. Null when it cannot be read.
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::string& path);
    // A file of the main bundle's resources: the name as given, else with ".png", preferring the
    // "@2x" file on a Retina screen. Null when there is none.
    static std::shared_ptr<UIImage> imageNamed(const std::string& name);

    ~UIImage();
    UIImage(const UIImage&) = delete;
    UIImage& operator=(const UIImage&) = delete;

    CGImageRef CGImage() const { return image_; }
    CGFloat scale() const { return scale_; }
    CGSize size() const;
    const UIEdgeInsets& capInsets() const { return capInsets_; }
    std::shared_ptr<UIImage> resizableImageWithCapInsets(const UIEdgeInsets& insets) const;

    // Draws the image into the rectangle of a context in UIKit's points (y down): stretched, or
    // for a resizable image its corners kept and its edges and middle stretched.
    void drawInRect(CGContextRef context, const CGRect& rect) const;
    // Fills the rectangle with copies of the image at its own size, from the rectangle's origin.
    void drawAsPatternInRect(CGContextRef context, const CGRect& rect) const;

private:
    UIImage(CGImageRef image, CGFloat scale, const UIEdgeInsets& insets);
    void drawPart(CGContextRef context, const CGRect& from, const CGRect& to) const;

    CGImageRef image_;
    CGFloat scale_;
    UIEdgeInsets capInsets_;
};

// The image as PNG file bytes; empty for a null image or when encoding fails.
std::vector<std::uint8_t> UIImagePNGRepresentation(CGImageRef image);

// The device's photo album, here a list kept for the process (the album retains its images).
void UIImageWriteToSavedPhotosAlbum(CGImageRef image);
size_t UIImageSavedPhotosAlbumCount();
