#pragma once

#include "platform/CCLog.h"

#include <utility>

// The one two-phase factory of the dialogs and rows a layout makes: the object is built of the
// arguments, reads the layout (`initWithCCBI`), and is given up, logged with the file, when the
// layout cannot be read, its root was not read (where the class keeps one: `getRootNode`), or the
// object finds itself incomplete (an optional `layoutComplete(file)` of its class, open to the
// factory: its required members bound). Autoreleased; null on failure.
class LayoutFactory {
public:
    template <class Object, class... Arguments>
    static Object* create(const char* file, Arguments&&... arguments) {
        Object* object = new Object(std::forward<Arguments>(arguments)...);
        if (!file || !object->initWithCCBI(file) || !rootRead(*object, 0) || !complete(*object, file, 0)) {
            engine::CCLogError("%s cannot be read or lacks a member", file ? file : "(no layout)");
            object->release();
            return nullptr;
        }
        object->autorelease();
        return object;
    }

private:
    template <class Object>
    static auto rootRead(Object& object, int) -> decltype(object.getRootNode() != nullptr) {
        return object.getRootNode() != nullptr;
    }
    template <class Object>
    static bool rootRead(Object&, long) {
        return true;
    }
    template <class Object>
    static auto complete(Object& object, const char* file, int) -> decltype(bool(object.layoutComplete(file))) {
        return object.layoutComplete(file);
    }
    template <class Object>
    static bool complete(Object&, const char*, long) {
        return true;
    }
};
