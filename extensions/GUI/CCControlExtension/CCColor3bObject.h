#ifndef EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCOLOR3BOBJECT_H
#define EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCOLOR3BOBJECT_H

#include "ccTypes.h"
#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

// A colour boxed for a dictionary.
class CCColor3bObject : public CCObject {
public:
    explicit CCColor3bObject(ccColor3B s_value) : value(s_value) {}
    ccColor3B value;
};

}  // namespace extension
}  // namespace engine

#endif
