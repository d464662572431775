#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rich texts of one combo.
struct ComboMatch {
    // The members, every name in the active colour.
    std::string title;
    // The description in plain text.
    std::string comment;
    // The description with the present members in the active colour.
    std::string progressComment;
    // The missing ids that matched no member.
    std::vector<uint32_t> unmatchedIds;
};
