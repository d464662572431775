#pragma once

#include "cocoa/CCGeometry.h"

namespace engine {
class CCNode;
}

// The middle of the node's content in its own coordinates (its content size halved, whatever its
// anchor, position or scale): where a child stands to be centred on it.
engine::CCPoint centreOf(const engine::CCNode* node);
