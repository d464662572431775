#pragma once

#include "cocoa/CCGeometry.h"
#include "menu_nodes/CCMenuItem.h"

class CCAsynImageLoader;
class KnightInfo;
namespace engine {
class CCArray;
class CCNode;
}  // namespace engine

// The head cells of a line-up strip, as the home page and the line-ups of other players show
// them: one menu per slot whose item shows the knight's head on the small card frame of its star
// with its level, a lock at the end of the strip, or the blinking frame of an empty slot.
namespace LineupHeadCell {

const int kStarFrameTag = 1001;
const int kHeadTag = 1002;
const int kLevelTag = 1003;
// Tags of the cell menus that are neither a knight's id nor a knight.
const int kLockCellTag = -1;
const int kEmptyCellTag = 0;

// A cell of the frame, tagged, appended to the cells; its item calls the selector of the target
// when one is given. The cell sits in the middle of a strip of the given height.
void append(engine::CCArray* cells, const char* frameName, int tag, const engine::CCSize& stripSize, KnightInfo* knight,
            bool lock, CCAsynImageLoader* loader, engine::CCObject* target, engine::SEL_MenuHandler selector);
// The frame of every empty slot's cell blinks for ever.
void blinkEmptySlots(engine::CCArray* cells);
// Fades out and in again, a second each, for ever.
void blinkForever(engine::CCNode* node);

}  // namespace LineupHeadCell
