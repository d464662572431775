#include "ItemIdOnCellIndexObj.h"

ItemIdOnCellIndexObj* ItemIdOnCellIndexObj::create(unsigned int cellIndex, int itemId) {
    ItemIdOnCellIndexObj* record = new ItemIdOnCellIndexObj;
    record->cellIndex = cellIndex;
    record->itemId = itemId;
    record->autorelease();
    return record;
}
