#ifndef EXTENSIONS_GUI_CCSCROLLVIEW_CCSORTEDOBJECT_H
#define EXTENSIONS_GUI_CCSCROLLVIEW_CCSORTEDOBJECT_H

#include "GUI/CCScrollView/CCSortableObject.h"
#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

// A bare sortable object: the search key of a sorted array.
class CCSortedObject : public CCObject, public CCSortableObject {
public:
    CCSortedObject() : objectID(0) {}
    virtual void setObjectID(unsigned int id) override { objectID = id; }
    virtual unsigned int getObjectID() override { return objectID; }

private:
    unsigned int objectID;
};

}  // namespace extension
}  // namespace engine

#endif
