#pragma once

class CCAsynImageLoader;
class KnightInfo;
namespace engine {
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The line-up rows' hero pictures inside their avatar button: a picture sprite of the given tag at
// the button's centre, made once and reused, and behind it the card background of the hero's stars
// (tag 1000). A knight without a hero row shows no picture. The picture sprite, or null.
engine::CCSprite* showSeptCardAvatar(engine::CCMenuItem* button, CCAsynImageLoader* loader, int tag,
                                     const KnightInfo* knight);
// Takes the picture of that tag out of the button.
void removeSeptCardAvatar(engine::CCMenuItem* button, int tag);
