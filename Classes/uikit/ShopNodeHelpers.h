#pragma once

namespace engine {
class CCNode;
}  // namespace engine

// What the shop, VIP and recharge screens share in filling their nodes.

// Fills a price block: child 1 the currency icon, 2 the amount, 3 the caption when given.
void setPriceNode(engine::CCNode* node, int priceType, int price, const char* caption);

// The shared loading page, for the 15 seconds a request may take, and hidden again.
void showRequestLoading();
void hideRequestLoading();
