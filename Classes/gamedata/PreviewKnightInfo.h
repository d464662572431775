#pragma once

namespace out_base {
class PreviewKnight;
}

// Another player's first hero, for drawing that player's avatar.
class PreviewKnightInfo {
public:
    PreviewKnightInfo() = default;
    virtual ~PreviewKnightInfo() = default;

    void initWithMessage(const out_base::PreviewKnight& message);
    void setKnightInfoId(int knightInfoId) { knight_info_id = knightInfoId; }
    int getKnightInfoId() const { return knight_info_id; }

    int id = 0;
    int knight_info_id = 0;
};
