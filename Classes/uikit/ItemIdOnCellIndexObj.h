#pragma once

#include "cocoa/CCObject.h"

// The row and item a shop row's button belongs to, carried as the button's user object.
class ItemIdOnCellIndexObj : public engine::CCObject {
public:
    static ItemIdOnCellIndexObj* create(unsigned int cellIndex, int itemId);
    unsigned int cellIndex = 0;
    int itemId = 0;
};
