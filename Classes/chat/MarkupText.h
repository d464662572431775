#pragma once

#include <string>

// Text from players or the server, made safe to stand in the rich-text labels' markup (also
// inside a quoted attribute): the label turns these entities back into their characters and
// takes nothing of such text as markup.
std::string escapeMarkupText(const std::string& text);
