#pragma once

#include <string>

class CCAsynImageLoader;
namespace engine {
class CCSize;
class CCSprite;
}  // namespace engine

// The picture of a card or an item in a frame node of a row or dialog is the frame's centred child
// sprite (childSpriteOf). Gives that icon sprite, behind it, the small card background of the star
// (child tag 1000, z-order -1, placed at half its own size) and loads the picture into it through
// the loader.
void showCardIcon(engine::CCSprite* icon, int star, const std::string& picture, CCAsynImageLoader* loader);

// Shows the rarity frame of a card drawn at another size than the frame's art (a battle unit, a
// preview card): the frame is drawn to the card's size, so that it stands around the card's
// picture and under nothing of the cards beside it.
void fitCardFrame(engine::CCSprite* frame, const engine::CCSize& card);
