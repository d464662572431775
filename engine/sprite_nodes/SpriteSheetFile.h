#ifndef ENGINE_SPRITE_NODES_SPRITESHEETFILE_H
#define ENGINE_SPRITE_NODES_SPRITESHEETFILE_H

#include <string>

namespace engine {

class CCDictionary;

// Reading of sprite-sheet property lists, shared by the caches that look at them.
namespace spritesheet {

// The sheet's top-level dictionary, owned by the caller; null when the file cannot be read.
CCDictionary* read(const char* plist);

// The sheet's texture path: its "textureFileName" next to the plist, or the plist's own name with
// its extension replaced by ".png"; empty when neither gives one.
std::string texturePath(CCDictionary* sheet, const char* plist);

// The "metadata" "format", 0 when missing.
int format(CCDictionary* sheet);

// The "frames" dictionary, or null.
CCDictionary* frames(CCDictionary* sheet);

}  // namespace spritesheet

}  // namespace engine

#endif
