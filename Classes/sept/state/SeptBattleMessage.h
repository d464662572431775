#pragma once

#include <string>
#include <vector>

// One message of the point battle's feed: its template type and the template's arguments.
class SeptBattleMessage {
public:
    // The template's words with "#1#", "#2#" ... taken by the arguments; "" without a template.
    std::string getText() const;

    int type = 0;
    std::vector<std::string> info;
};
