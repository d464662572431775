#ifndef EXTENSIONS_GUI_CCSCROLLVIEW_CCSORTABLEOBJECT_H
#define EXTENSIONS_GUI_CCSCROLLVIEW_CCSORTABLEOBJECT_H

namespace engine {
namespace extension {

// An element of a sorted array, ordered by its object ID.
class CCSortableObject {
public:
    virtual ~CCSortableObject() {}
    virtual void setObjectID(unsigned int objectID) = 0;
    virtual unsigned int getObjectID() = 0;
};

}  // namespace extension
}  // namespace engine

#endif
