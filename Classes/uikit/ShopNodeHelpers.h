#pragma once

namespace engine {
class CCNode;
class CCSprite;
}  // namespace engine

// What the shop, VIP and recharge screens share in filling their nodes.

// The parent's child with the tag when it is a sprite; otherwise a new empty sprite added with the
// tag at z-order -1, at the parent's centre when asked.
engine::CCSprite* childSpriteOf(engine::CCNode* parent, int tag, bool centred);

// Fills a price block: child 1 the currency icon, 2 the amount, 3 the caption when given.
void setPriceNode(engine::CCNode* node, int priceType, int price, const char* caption);

// The shared loading page, for the 15 seconds a request may take, and hidden again.
void showRequestLoading();
void hideRequestLoading();
