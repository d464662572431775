#include "ImageFiles.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include <cairo.h>
#include <jpeglib.h>
#include <webp/encode.h>

#include "Placeholder.h"
#include "PngFile.h"

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The surface's pixels (premultiplied BGRA words, opaque here) as baseline JPEG.
bool writeJpeg(cairo_surface_t* surface, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(cairo_image_surface_get_width(surface));
    info.image_height = static_cast<JDIMENSION>(cairo_image_surface_get_height(surface));
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(info.image_width * 3);
    while (info.next_scanline < info.image_height) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + info.next_scanline * stride);
        for (JDIMENSION x = 0; x < info.image_width; ++x) {
            row[3 * x] = (pixels[x] >> 16) & 0xFF;
            row[3 * x + 1] = (pixels[x] >> 8) & 0xFF;
            row[3 * x + 2] = pixels[x] & 0xFF;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

// The surface's pixels (premultiplied BGRA words, opaque here) as lossless WebP.
bool writeWebp(cairo_surface_t* surface, const std::string& path) {
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeLosslessBGRA(
        cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface), &encoded);
    bool written = false;
    if (FILE* file = size > 0 ? std::fopen(path.c_str(), "wb") : nullptr) {
        written = std::fwrite(encoded, 1, size, file) == size;
        written = std::fclose(file) == 0 && written;
    }
    WebPFree(encoded);
    return written;
}

bool writeImage(const ArtEntry& entry, const std::string& path, std::string& error) {
    std::string format = path;
    if (endsWith(format, ".mine")) format.resize(format.size() - 5);
    const bool jpeg = endsWith(format, ".jpg") || endsWith(format, ".jpeg");
    const bool webp = endsWith(format, ".webp");
    if (!jpeg && !webp && !endsWith(format, ".png"))
        return error = entry.name + ": an image is .png, .jpg or .webp", false;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
    cairo_t* cr = cairo_create(surface);
    drawPlaceholder(cr, entry, 0, 0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const bool written = jpeg ? writeJpeg(surface, path) : webp ? writeWebp(surface, path) : writePng(surface, path);
    cairo_surface_destroy(surface);
    if (!written) error = path + ": cannot be written";
    return written;
}

}  // namespace

bool writeImages(const std::vector<ArtEntry>& images, const std::string& directory, std::string& error) {
    for (const ArtEntry& image : images)
        if (!writeImage(image, directory + "/" + image.name, error)) return false;
    return true;
}
