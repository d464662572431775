#ifndef EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCONTROLUTILS_H
#define EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCONTROLUTILS_H

#include "cocoa/CCGeometry.h"

namespace engine {
namespace extension {

class CCControlUtils {
public:
    // The smallest rectangle holding both; a zero rectangle counts with its corner at the origin.
    static CCRect rectUnion(const CCRect& src1, const CCRect& src2);
};

}  // namespace extension
}  // namespace engine

#endif
