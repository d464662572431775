#include "SeptPositionRights.h"

#include "SeptConfig.h"

namespace {

// The configuration id of an office: 4 the master, 3 the vice, 2 the third offices, 1 the fourth.
int rightsKey(int position) {
    switch (position) {
        case 0:
            return 0;
        case 1:
            return 4;
        case 2:
            return 3;
        case 3:
        case 4:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

int getSeptPositionRights(int position) { return SeptConfig::getInstance()->getPositionRights(rightsKey(position)); }
