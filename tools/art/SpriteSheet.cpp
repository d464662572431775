#include "SpriteSheet.h"

#include <fstream>
#include <string>

#include <cairo.h>
#include <plist/plist.h>

#include "Placeholder.h"
#include "PngFile.h"
#include "SheetLayout.h"

namespace {

const int kGap = 2;
const int kLargestSide = 4096;

struct Placed {
    const ArtEntry* entry;
    int x, y;
};

std::string rect(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

std::string size(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

plist_t frameDictionary(const Placed& p) {
    plist_t frame = plist_new_dict();
    plist_dict_set_item(frame, "frame", plist_new_string(rect(p.x, p.y, p.entry->width, p.entry->height).c_str()));
    plist_dict_set_item(frame, "offset", plist_new_string("{0,0}"));
    plist_dict_set_item(frame, "rotated", plist_new_bool(0));
    plist_dict_set_item(frame, "sourceColorRect",
                        plist_new_string(rect(0, 0, p.entry->width, p.entry->height).c_str()));
    plist_dict_set_item(frame, "sourceSize", plist_new_string(size(p.entry->width, p.entry->height).c_str()));
    return frame;
}

bool writePlist(const std::vector<Placed>& placed, int width, int height, const std::string& textureName,
                const std::string& path) {
    plist_t root = plist_new_dict();
    plist_t frames = plist_new_dict();
    for (const Placed& p : placed) plist_dict_set_item(frames, p.entry->name.c_str(), frameDictionary(p));
    plist_dict_set_item(root, "frames", frames);
    plist_t metadata = plist_new_dict();
    plist_dict_set_item(metadata, "format", plist_new_uint(2));
    plist_dict_set_item(metadata, "textureFileName", plist_new_string(textureName.c_str()));
    plist_dict_set_item(metadata, "realTextureFileName", plist_new_string(textureName.c_str()));
    plist_dict_set_item(metadata, "size", plist_new_string(size(width, height).c_str()));
    plist_dict_set_item(root, "metadata", metadata);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    std::ofstream out(path, std::ios::binary);
    out.write(xml, length);
    plist_to_xml_free(xml);
    return static_cast<bool>(out);
}

}  // namespace

bool writeSpriteSheet(const std::vector<ArtEntry>& frames, const std::string& directory, const std::string& name,
                      std::string& error) {
    std::vector<FrameSize> sizes;
    for (const ArtEntry& frame : frames) sizes.push_back({frame.width, frame.height});
    SheetLayout layout;
    if (!layOutSheet(sizes, kGap, kLargestSide, layout))
        return error = name + ": the frames do not fit a 4096 x 4096 sheet", false;
    std::vector<Placed> placed;
    for (size_t i = 0; i < frames.size(); ++i) placed.push_back({&frames[i], layout.places[i].x, layout.places[i].y});
    const int width = layout.width, height = layout.height;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    for (const Placed& p : placed) drawPlaceholder(cr, *p.entry, p.x, p.y);
    cairo_destroy(cr);
    const std::string texture = name + ".png";
    const bool written = writePng(surface, directory + "/" + texture);
    cairo_surface_destroy(surface);
    if (!written || !writePlist(placed, width, height, texture, directory + "/" + name + ".plist"))
        return error = directory + "/" + name + ": cannot be written", false;
    return true;
}
