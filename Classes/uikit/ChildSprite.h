#pragma once

namespace engine {
class CCNode;
class CCSprite;
}  // namespace engine

// The parent's child with the tag when it is a sprite; otherwise a new empty sprite added with the
// tag behind the parent's own picture (z-order -1), at the parent's centre when asked, else at its
// origin. Icons, their frames and stars are filled into such children.
engine::CCSprite* childSpriteOf(engine::CCNode* parent, int tag, bool centred);
