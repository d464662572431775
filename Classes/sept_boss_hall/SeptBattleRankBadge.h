#pragma once

namespace engine {
class CCSprite;
}

// A clan's place in the point battle's ranking, as its rows and the own row show it: the top
// badge for ranks 1 to 3; any other rank (0 too) as a number with a suffix picture on a sprite
// beside the badge, made once (`number`) and refilled.
void showSeptBattleRankBadge(engine::CCSprite* badge, engine::CCSprite*& number, int rank, const char* suffixFrame);
// Where the suffix stands after a number label of that width.
float septBattleRankSuffixX(int rank, float numberWidth);
