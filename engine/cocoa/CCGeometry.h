#ifndef ENGINE_COCOA_CCGEOMETRY_H
#define ENGINE_COCOA_CCGEOMETRY_H

#include "cocoa/CCPoint.h"
#include "cocoa/CCRect.h"
#include "cocoa/CCSize.h"

#endif
