#pragma once

#include <gif_lib.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>
#include <webp/encode.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

// Small image files written in the test with the codec libraries.
namespace fixtures {

typedef std::vector<unsigned char> Bytes;

// channels 3 (RGB) or 4 (RGBA), rows top to bottom.
inline Bytes png(int width, int height, int channels, const Bytes& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// A solid RGB JPEG at high quality.
inline Bytes jpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 98, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes row(size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[size_t(x) * 3] = r;
        row[size_t(x) * 3 + 1] = g;
        row[size_t(x) * 3 + 2] = b;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Lossless RGBA WebP.
inline Bytes webp(int width, int height, const Bytes& rgba) {
    uint8_t* output = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &output);
    Bytes out(output, output + size);
    WebPFree(output);
    return out;
}

inline std::string text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A solid CMYK JPEG of the given inks as Photoshop stores them: inverted, 255 meaning no ink,
// with Adobe's marker (libjpeg writes it for CMYK).
inline Bytes cmykJpeg(int width, int height, const std::array<unsigned char, 4>& storedInks) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 98, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes row;
    for (int x = 0; x < width; ++x) {
        row.insert(row.end(), storedInks.begin(), storedInks.end());
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// An RGB or RGBA (straight alpha) TIFF, LZW-compressed in one strip; rows top to bottom.
inline Bytes tiff(int width, int height, int channels, const Bytes& pixels) {
    char path[] = "/tmp/fixture-XXXXXX";
    const int fd = mkstemp(path);
    TIFF* file = TIFFFdOpen(fd, path, "w");
    TIFFSetField(file, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(file, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(file, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(file, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(file, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(file, TIFFTAG_ROWSPERSTRIP, uint32_t(height));
    if (channels == 4) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(file, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    Bytes row(size_t(width) * channels);
    for (int y = 0; y < height; ++y) {
        std::memcpy(row.data(), &pixels[size_t(y) * row.size()], row.size());
        TIFFWriteScanline(file, row.data(), uint32_t(y), 0);
    }
    TIFFClose(file);
    std::FILE* in = std::fopen(path, "rb");
    Bytes out;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        out.push_back(static_cast<unsigned char>(c));
    }
    std::fclose(in);
    std::remove(path);
    return out;
}

inline int appendGIF(GifFileType* gif, const GifByteType* data, int length) {
    Bytes* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// A GIF89a of one frame covering the screen: palette indices into four colours, one of them
// transparent unless transparent is -1.
inline Bytes gif(int width, int height, const std::array<GifColorType, 4>& colours, const Bytes& indices,
                 int transparent) {
    Bytes out;
    int error = 0;
    GifFileType* file = EGifOpen(&out, appendGIF, &error);
    ColorMapObject* map = GifMakeMapObject(4, colours.data());
    EGifSetGifVersion(file, true);
    EGifPutScreenDesc(file, width, height, 2, 0, map);
    if (transparent >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = transparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, int(length), extension);
    }
    EGifPutImageDesc(file, 0, 0, width, height, false, nullptr);
    for (int y = 0; y < height; ++y) {
        EGifPutLine(file, const_cast<GifPixelType*>(&indices[size_t(y) * width]), width);
    }
    EGifCloseFile(file, &error);
    GifFreeMapObject(map);
    return out;
}

// The same files with the size their headers give changed, and nothing else.
inline Bytes withPNGSize(Bytes file, uint32_t width, uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        file[16 + i] = uint8_t(width >> (24 - 8 * i));
        file[20 + i] = uint8_t(height >> (24 - 8 * i));
    }
    const uint32_t crc = uint32_t(crc32(crc32(0, nullptr, 0), &file[12], 17));
    for (int i = 0; i < 4; ++i) {
        file[29 + i] = uint8_t(crc >> (24 - 8 * i));
    }
    return file;
}

inline Bytes withJPEGSize(Bytes file, uint16_t width, uint16_t height) {
    for (size_t i = 2; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = uint8_t(height >> 8);
            file[i + 6] = uint8_t(height);
            file[i + 7] = uint8_t(width >> 8);
            file[i + 8] = uint8_t(width);
            break;
        }
    }
    return file;
}

// A lossless WebP: the sizes, less one, in 14 bits each after the stream's signature byte.
inline Bytes withWebPSize(Bytes file, uint32_t width, uint32_t height) {
    uint32_t bits = 0;
    std::memcpy(&bits, &file[21], 4);
    bits = (bits & ~0x0FFFFFFFu) | ((width - 1) & 0x3FFF) | ((height - 1) & 0x3FFF) << 14;
    std::memcpy(&file[21], &bits, 4);
    return file;
}

inline Bytes withGIFSize(Bytes file, uint16_t width, uint16_t height) {
    file[6] = uint8_t(width);
    file[7] = uint8_t(width >> 8);
    file[8] = uint8_t(height);
    file[9] = uint8_t(height >> 8);
    return file;
}

// libtiff writes in the machine's byte order, little-endian here; sizes of up to 16 bits are
// stored as shorts.
inline Bytes withTIFFSize(Bytes file, uint16_t width, uint16_t height) {
    uint32_t directory = 0;
    std::memcpy(&directory, &file[4], 4);
    uint16_t count = 0;
    std::memcpy(&count, &file[directory], 2);
    for (uint16_t i = 0; i < count; ++i) {
        unsigned char* entry = &file[directory + 2 + 12 * size_t(i)];
        uint16_t tag = 0;
        uint16_t type = 0;
        std::memcpy(&tag, entry, 2);
        std::memcpy(&type, entry + 2, 2);
        if (tag == TIFFTAG_IMAGEWIDTH || tag == TIFFTAG_IMAGELENGTH) {
            const uint32_t value = tag == TIFFTAG_IMAGEWIDTH ? width : height;
            const uint16_t shortValue = uint16_t(value);
            std::memcpy(entry + 8, type == TIFF_SHORT ? static_cast<const void*>(&shortValue) : &value,
                        type == TIFF_SHORT ? 2 : 4);
        }
    }
    return file;
}

}  // namespace fixtures
