#pragma once

#include <string>

class CCAsynImageLoader;
namespace engine {
class CCSprite;
}

// The clan rows' and dialogs' icons on a holder sprite: an icon sprite (tag 100) at the holder's
// centre behind it, and behind the icon its card background (tag 200), both made once and reused.
// Without a loader only the icon sprite is made; an empty icon path leaves both as they are.
void showSeptAvatar(engine::CCSprite* holder, CCAsynImageLoader* loader, const std::string& backgroundFrame,
                    const std::string& iconPath);
// The icon of a hero over the background of its stars; nothing more for a hero without a row.
void showSeptHeroAvatar(engine::CCSprite* holder, CCAsynImageLoader* loader, int knightInfoId);
