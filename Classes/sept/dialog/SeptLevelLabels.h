#pragma once

#include "PageMember.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class CCLabelTTF;
}  // namespace engine

// The labels of a clan level-up dialog (a clan's or a technology's), held by the dialog in the
// order of its list, bound through its member table and filled with levels, sizes and costs.
class SeptLevelLabels {
public:
    // The member table's rows: each name binds the label at its place in the list.
    static std::vector<PageMember> members(std::initializer_list<const char*> names, engine::CCLabelTTF** labels);
    static void show(engine::CCLabelTTF* label, const std::string& text);
    static void show(engine::CCLabelTTF* label, int value) { show(label, std::to_string(value)); }
};

// The tip that the clan has reached its level, with the level of the clan record.
void showSeptLevelledUpTip();
