#include "CoreGraphics/ImageDecoders.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace coregraphics {

namespace {

struct MemoryReader {
    const uint8_t* bytes;
    size_t length;
    size_t position;
};

int readBytes(GifFileType* gif, GifByteType* buffer, int size) {
    MemoryReader* reader = static_cast<MemoryReader*>(gif->UserData);
    const size_t count = std::min(size_t(std::max(size, 0)), reader->length - reader->position);
    std::memcpy(buffer, reader->bytes + reader->position, count);
    reader->position += count;
    return int(count);
}

// The transparent colour index of a graphic control extension, or NO_TRANSPARENT_COLOR; skips
// any other extension. False when the file breaks off.
bool readExtension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) {
        return false;
    }
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
        GraphicsControlBlock control;
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            transparent = control.TransparentColor;
        }
    }
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
            return false;
        }
    }
    return true;
}

// Rows of an interlaced frame come in four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) {
            rows.push_back(y);
        }
        return rows;
    }
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = starts[pass]; y < height; y += steps[pass]) {
            rows.push_back(y);
        }
    }
    return rows;
}

// Paints the frame's pixels that fall on the screen; transparent and undefined indices stay clear.
void paintRow(const std::vector<GifPixelType>& line, int screenY, const GifImageDesc& frame, const ColorMapObject& map,
              int transparent, DecodedImage& out) {
    if (screenY < 0 || uint32_t(screenY) >= out.height) {
        return;
    }
    for (size_t x = 0; x < line.size(); ++x) {
        const size_t screenX = size_t(frame.Left) + x;
        const int index = line[x];
        if (screenX >= out.width || index == transparent || index >= map.ColorCount) {
            continue;
        }
        uint8_t* p = &out.pixels[(size_t(screenY) * out.width + screenX) * 4];
        p[0] = map.Colors[index].Red;
        p[1] = map.Colors[index].Green;
        p[2] = map.Colors[index].Blue;
        p[3] = 0xFF;
    }
}

bool readFrame(GifFileType* gif, int transparent, DecodedImage& out) {
    if (DGifGetImageDesc(gif) != GIF_OK) {
        return false;
    }
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || frame.Width <= 0 || frame.Height <= 0) {
        return false;
    }
    std::vector<GifPixelType> line(size_t(frame.Width));
    for (int y : rowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif, line.data(), frame.Width) != GIF_OK) {
            return false;
        }
        paintRow(line, frame.Top + y, frame, *map, transparent, out);
    }
    const bool coversScreen =
        frame.Left == 0 && frame.Top == 0 && uint32_t(frame.Width) >= out.width && uint32_t(frame.Height) >= out.height;
    out.hasAlpha = transparent != NO_TRANSPARENT_COLOR || !coversScreen;
    return true;
}

bool readFirstFrame(GifFileType* gif, DecodedImage& out) {
    if (!isAcceptableImageSize(uint32_t(std::max(gif->SWidth, 0)), uint32_t(std::max(gif->SHeight, 0)))) {
        return false;
    }
    out.width = uint32_t(gif->SWidth);
    out.height = uint32_t(gif->SHeight);
    out.pixels.reset(new uint8_t[out.byteCount()]());
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK) {
            return false;
        }
        if (type == IMAGE_DESC_RECORD_TYPE) {
            return readFrame(gif, transparent, out);
        }
        if (type != EXTENSION_RECORD_TYPE || !readExtension(gif, transparent)) {
            return false;
        }
    }
}

}  // namespace

bool isGIF(const uint8_t* bytes, size_t length) {
    return length >= 6 && (std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0);
}

bool decodeGIF(const uint8_t* bytes, size_t length, DecodedImage& out) {
    MemoryReader reader{bytes, length, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, readBytes, &error);
    if (!gif) {
        return false;
    }
    const bool ok = readFirstFrame(gif, out);
    DGifCloseFile(gif, &error);
    if (!ok) {
        out.pixels.reset();
    }
    return ok;
}

}  // namespace coregraphics
