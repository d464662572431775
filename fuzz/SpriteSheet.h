#pragma once

namespace engine {
class CCTexture2D;
}

namespace fuzzsupport {

// A 4 x 4 texture, made once, that the sheets under test cut their frames from.
engine::CCTexture2D* sheetTexture();

// Names the frames of the sheet text, cut from the shared texture, into the sprite-frame cache.
void addSheetFrames(const char* plistText);

}  // namespace fuzzsupport
