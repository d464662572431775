#include "cocoa/CCNS.h"

#include <cstdlib>

namespace engine {

namespace {

// Splits text at every comma.
strArray splitAtCommas(const std::string& text) {
    strArray pieces;
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

bool parsePair(const char* pszContent, float& first, float& second) {
    strArray strs;
    if (!splitWithForm(pszContent, strs)) {
        return false;
    }
    first = static_cast<float>(atof(strs[0].c_str()));
    second = static_cast<float>(atof(strs[1].c_str()));
    return true;
}

}  // namespace

bool splitWithForm(const char* pStr, strArray& strs) {
    strs.clear();
    if (!pStr || !*pStr) {
        return false;
    }
    const std::string content(pStr);
    const std::string::size_type nPosLeft = content.find('{');
    const std::string::size_type nPosRight = content.find('}');
    if (nPosLeft == std::string::npos || nPosRight == std::string::npos || nPosRight < nPosLeft) {
        return false;
    }
    const std::string pointStr = content.substr(nPosLeft + 1, nPosRight - nPosLeft - 1);
    if (pointStr.empty() || pointStr.find_first_of("{}") != std::string::npos) {
        return false;
    }
    strArray pieces = splitAtCommas(pointStr);
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty()) {
        return false;
    }
    strs = pieces;
    return true;
}

CCRect CCRectFromString(const char* pszContent) {
    if (!pszContent) {
        return CCRectZero;
    }
    const std::string content(pszContent);
    const std::string::size_type nPosLeft = content.find('{');
    std::string::size_type nPosRight = content.find('}');
    for (int i = 1; i < 3 && nPosRight != std::string::npos; ++i) {
        nPosRight = content.find('}', nPosRight + 1);
    }
    if (nPosLeft == std::string::npos || nPosRight == std::string::npos || nPosRight < nPosLeft) {
        return CCRectZero;
    }
    const std::string inner = content.substr(nPosLeft + 1, nPosRight - nPosLeft - 1);
    std::string::size_type nPointEnd = inner.find('}');
    if (nPointEnd == std::string::npos) {
        return CCRectZero;
    }
    nPointEnd = inner.find(',', nPointEnd);
    if (nPointEnd == std::string::npos) {
        return CCRectZero;
    }
    const std::string pointStr = inner.substr(0, nPointEnd);
    const std::string sizeStr = inner.substr(nPointEnd + 1);
    float x = 0, y = 0, width = 0, height = 0;
    if (!parsePair(pointStr.c_str(), x, y) || !parsePair(sizeStr.c_str(), width, height)) {
        return CCRectZero;
    }
    return CCRect(x, y, width, height);
}

CCPoint CCPointFromString(const char* pszContent) {
    float x = 0, y = 0;
    return parsePair(pszContent, x, y) ? CCPoint(x, y) : CCPointZero;
}

CCSize CCSizeFromString(const char* pszContent) {
    float width = 0, height = 0;
    return parsePair(pszContent, width, height) ? CCSize(width, height) : CCSizeZero;
}

}  // namespace engine
