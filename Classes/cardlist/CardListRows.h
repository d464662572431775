#pragma once

#include <string>

struct CardCfg;
class CardInfo;
class CCAsynImageLoader;
namespace engine {
class CCNode;
class CCSprite;
}  // namespace engine

// What the card lists share: the small card picture (the row's icon on a sprite kept under a tag
// of its holder, the small frame of its star behind it) and the rules and text of trading a card
// in for fragments.
class CardListRows {
public:
    // The icon sprite under iconTag (made at the holder's centre at z-order iconZ when missing),
    // its frame sprite under frameTag at z-order -1 placed at half its own size.
    static engine::CCSprite* showAvatar(engine::CCNode* holder, const CardCfg& cfg, CCAsynImageLoader* loader,
                                        int iconTag, int frameTag, int iconZ);
    // Cards of three or four stars that are not books and stand in no line-up place.
    static bool isExchangeable(const CardInfo& card, bool inLineup);
    // The question before trading a card in for fragments: its stars + 1 and its kind.
    static std::string exchangeMessage(const CardInfo& card);
};
