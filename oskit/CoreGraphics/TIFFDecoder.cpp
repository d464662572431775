#include "CoreGraphics/ImageDecoders.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>

namespace coregraphics {

namespace {

// libtiff's largest single buffer while reading a file (strips, tiles, tables).
const tmsize_t kMaxTIFFAllocation = tmsize_t(1) << 27;

struct MemoryFile {
    const uint8_t* bytes;
    toff_t length;
    toff_t position;
};

tmsize_t readBytes(thandle_t handle, void* buffer, tmsize_t size) {
    MemoryFile* file = static_cast<MemoryFile*>(handle);
    if (size <= 0 || file->position >= file->length) {
        return 0;
    }
    const toff_t count = std::min<toff_t>(toff_t(size), file->length - file->position);
    std::memcpy(buffer, file->bytes + file->position, size_t(count));
    file->position += count;
    return tmsize_t(count);
}

tmsize_t refuseWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t seekTo(thandle_t handle, toff_t offset, int whence) {
    MemoryFile* file = static_cast<MemoryFile*>(handle);
    if (whence == SEEK_CUR) {
        offset += file->position;
    } else if (whence == SEEK_END) {
        offset += file->length;
    }
    file->position = offset;
    return offset;
}

int closeFile(thandle_t) { return 0; }

toff_t fileSize(thandle_t handle) { return static_cast<MemoryFile*>(handle)->length; }

int noMapping(thandle_t, void**, toff_t*) { return 0; }

void noUnmapping(thandle_t, void*, toff_t) {}

// Errors and warnings of a damaged file only make the decode fail; nothing is printed.
int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

TIFF* openInMemory(MemoryFile& file) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxTIFFAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
    TIFF* opened = TIFFClientOpenExt("memory", "rm", &file, readBytes, refuseWrite, seekTo, closeFile, fileSize,
                                     noMapping, noUnmapping, options);
    TIFFOpenOptionsFree(options);
    return opened;
}

// libtiff's reader gives associated (premultiplied) alpha; images here keep it straight.
void unpremultiply(uint8_t* pixels, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            pixels[i + c] = uint8_t(std::min(255u, (pixels[i + c] * 255u + alpha / 2) / alpha));
        }
    }
}

// Packed ABGR words, as libtiff's reader leaves them, to R, G, B, A bytes in place.
void unpackWords(uint8_t* pixels, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        uint32_t word;
        std::memcpy(&word, &pixels[i], 4);
        pixels[i] = uint8_t(TIFFGetR(word));
        pixels[i + 1] = uint8_t(TIFFGetG(word));
        pixels[i + 2] = uint8_t(TIFFGetB(word));
        pixels[i + 3] = uint8_t(TIFFGetA(word));
    }
}

bool readImage(TIFF* tiff, DecodedImage& out) {
    char message[1024];
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tiff, 1, message)) {
        return false;
    }
    bool ok = isAcceptableImageSize(image.width, image.height);
    if (ok) {
        image.req_orientation = ORIENTATION_TOPLEFT;
        out.width = image.width;
        out.height = image.height;
        out.hasAlpha = image.alpha != 0;
        out.pixels.reset(new uint8_t[out.byteCount()]());
        // The words are filled in place of the bytes; the array's storage is aligned for them.
        ok = TIFFRGBAImageGet(&image, reinterpret_cast<uint32_t*>(out.pixels.get()), image.width, image.height);
    }
    TIFFRGBAImageEnd(&image);
    return ok;
}

}  // namespace

bool isTIFF(const uint8_t* bytes, size_t length) {
    static const uint8_t little[4] = {'I', 'I', 42, 0};
    static const uint8_t big[4] = {'M', 'M', 0, 42};
    return length >= 4 && (std::memcmp(bytes, little, 4) == 0 || std::memcmp(bytes, big, 4) == 0);
}

bool decodeTIFF(const uint8_t* bytes, size_t length, DecodedImage& out) {
    MemoryFile file{bytes, toff_t(length), 0};
    TIFF* tiff = openInMemory(file);
    if (!tiff) {
        return false;
    }
    const bool ok = readImage(tiff, out);
    TIFFClose(tiff);
    if (!ok) {
        out.pixels.reset();
        return false;
    }
    unpackWords(out.pixels.get(), out.byteCount());
    if (out.hasAlpha) {
        unpremultiply(out.pixels.get(), out.byteCount());
    }
    return true;
}

}  // namespace coregraphics
