#pragma once

namespace engine {
class CCNode;
}

// The bobbing arrow between the arena page and its ranking: the arrow rises 10 points and sinks
// back, half a second each way, for ever; its glow is moved onto the arrow's centre and fades out
// and in at the same pace.
void runArenaArrowAnimation(engine::CCNode* arrow, engine::CCNode* light);
