#pragma once

// The own clan's latest score gain at a city; a city of 0 means none.
class SeptPointScoreGain {
public:
    int getPointIndex() const { return pointIndex; }
    int getScore() const { return score; }

    int pointIndex = 0;
    int score = 0;
};
