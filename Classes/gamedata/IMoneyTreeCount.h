#pragma once

// What the activity badges need of the money-tree store: how many waterings the player may still give today.
class IMoneyTreeCount {
public:
    virtual ~IMoneyTreeCount() = default;
    virtual int getWaterCountLeft() const = 0;
};
