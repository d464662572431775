// Makes the demo bundle's placeholder art from short lists:
//   artmaker sheet <list> <directory> <sheet name>   sprite sheet <name>.plist + <name>.png
//   artmaker images <list> <directory>              one image per line, at its path under the directory
//   artmaker fonts <list> <directory>               bitmap fonts (.fnt + page image)
#include <cstdio>
#include <string>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "BitmapFont.h"
#include "ImageFiles.h"
#include "SpriteSheet.h"

namespace {

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s sheet <list> <directory> <sheet name> | images <list> <directory> | "
                 "fonts <list> <directory>\n",
                 program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage(argv[0]);
    const std::string command = argv[1];
    const bool fonts = command == "fonts";
    if ((command == "sheet" && argc != 5) || (command != "sheet" && argc != 4) ||
        (command != "sheet" && command != "images" && !fonts))
        return usage(argv[0]);
    std::vector<ArtEntry> entries;
    std::string error;
    bool ok = readArtList(argv[2], fonts ? ArtListKind::Fonts : ArtListKind::Pictures, entries, error);
    if (ok && command == "sheet") ok = writeSpriteSheet(entries, argv[3], argv[4], error);
    if (ok && command == "images") ok = writeImages(entries, argv[3], error);
    if (ok && fonts) ok = writeBitmapFonts(entries, argv[3], error);
    if (!ok) std::fprintf(stderr, "%s\n", error.c_str());
    // The font caches cairo and fontconfig keep for the process.
    cairo_debug_reset_static_data();
    FcFini();
    return ok ? 0 : 1;
}
