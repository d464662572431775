#include "GUI/CCScrollView/CCArrayForObjectSorting.h"

#include "GUI/CCScrollView/CCSortedObject.h"

namespace engine {
namespace extension {

CCSortableObject* CCArrayForObjectSorting::sortableAt(unsigned int index) {
    return dynamic_cast<CCSortableObject*>(objectAtIndex(index));
}

void CCArrayForObjectSorting::insertSortedObject(CCSortableObject* object) {
    unsigned int idx = indexOfSortedObject(object);
    insertObject(dynamic_cast<CCObject*>(object), idx);
}

void CCArrayForObjectSorting::removeSortedObject(CCSortableObject* object) {
    if (count() == 0) {
        return;
    }
    unsigned int idx = indexOfSortedObject(object);
    if (idx < count() && sortableAt(idx)->getObjectID() == object->getObjectID()) {
        removeObjectAtIndex(idx);
    }
}

unsigned int CCArrayForObjectSorting::indexOfSortedObject(CCSortableObject* object) {
    if (!object) {
        return CC_INVALID_INDEX;
    }
    const unsigned int key = object->getObjectID();
    unsigned int prevID = 0;
    for (unsigned int idx = 0; idx < count(); ++idx) {
        const unsigned int curID = sortableAt(idx)->getObjectID();
        if (curID == key || (curID > key && prevID <= key)) {
            return idx;
        }
        prevID = curID;
    }
    return count();
}

CCSortableObject* CCArrayForObjectSorting::objectWithObjectID(unsigned int tag) {
    if (count() == 0) {
        return nullptr;
    }
    CCSortedObject* probe = new CCSortedObject();
    probe->setObjectID(tag);
    const unsigned int idx = indexOfSortedObject(probe);
    probe->release();
    if (idx < count()) {
        CCSortableObject* found = sortableAt(idx);
        if (found->getObjectID() == tag) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace extension
}  // namespace engine
