#pragma once

namespace engine {
class CCSprite;
}

// The recharge-gift flag of the card-draw and shop pages: hidden once the first-recharge award is
// taken, otherwise shown wiggling every few seconds.
void showRechargeGiftFlag(engine::CCSprite* flag);
