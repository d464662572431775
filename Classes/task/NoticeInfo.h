#pragma once

#include <string>
#include <vector>

// One notice of the notice line: its template and the values for its places.
struct NoticeInfo {
    int notice_info_id = 0;
    std::vector<std::string> values;
};
