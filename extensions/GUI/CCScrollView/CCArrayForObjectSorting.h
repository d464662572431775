#ifndef EXTENSIONS_GUI_CCSCROLLVIEW_CCARRAYFOROBJECTSORTING_H
#define EXTENSIONS_GUI_CCSCROLLVIEW_CCARRAYFOROBJECTSORTING_H

#include "GUI/CCScrollView/CCSortableObject.h"
#include "cocoa/CCArray.h"
#include "support/data_support/ccCArray.h"

namespace engine {
namespace extension {

// An array of sortable objects kept in ascending order of their object IDs.
class CCArrayForObjectSorting : public CCArray {
public:
    CCArrayForObjectSorting() {}

    void insertSortedObject(CCSortableObject* object);
    void removeSortedObject(CCSortableObject* object);
    unsigned int indexOfSortedObject(CCSortableObject* object);
    CCSortableObject* objectWithObjectID(unsigned int tag);

private:
    CCSortableObject* sortableAt(unsigned int index);
};

}  // namespace extension
}  // namespace engine

#endif
