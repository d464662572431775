#pragma once

class CCAsynImageLoader;
namespace engine {
class CCSprite;
}

// What the ranking rows share: the ranked player's avatar and the rank badge.
namespace RankAvatar {

const int kPictureTag = 100;
const int kStarFrameTag = 200;
// The hero shown for a hero without a configuration row.
const int kFallbackHeroId = 99;

// In the avatar frame: the picture (tag 100, made at the frame's centre) with the small card frame
// of the hero's star behind it (tag 200), both made once and reused. A hero without a row shows
// hero 99; without that row too the avatar is left as it is. Nothing is loaded without a loader.
void show(engine::CCSprite* frame, CCAsynImageLoader* loader, int heroId);
// The same with another stand-in hero; with kNoFallback a hero without a row changes nothing.
const int kNoFallback = -1;
void show(engine::CCSprite* frame, CCAsynImageLoader* loader, int heroId, int fallbackHeroId);

// "mainresource/arena_rank/<rank>.png" into the badge sprite.
void showBadge(engine::CCSprite* badge, CCAsynImageLoader* loader, int rank);

}  // namespace RankAvatar
