#pragma once

namespace engine {
class CCTexture2D;
}

// A white square texture of the side, decoded from a PNG made in memory as a bundle's picture is,
// premultiplied, and kept in the texture cache under the key; null when it cannot be made.
engine::CCTexture2D* whiteTexture(int side, const char* key);
