#pragma once

#include <string>
#include <utility>
#include <vector>

// What the layout compiler knows of the scene-file reader: the node classes that the loaders
// create, which class each derives its properties from, and the properties each one takes with
// their types. A new loader adds one row to the table in LayoutSchema.cpp.
struct LayoutClass {
    std::string name;
    std::string base;                                     // empty for the root class
    std::vector<std::pair<std::string, int>> properties;  // name, property type, in writing order
    bool registered = true;                               // false: a base class only, never named by a node
};

class LayoutSchema {
public:
    // The standard loaders and the widget loaders.
    static const LayoutSchema& standard();

    void addClass(LayoutClass entry);
    const LayoutClass* find(const std::string& name) const;
    // The class and its bases, the root class first; empty for an unknown class.
    std::vector<const LayoutClass*> chain(const std::string& name) const;
    // The type the class (or its nearest base) takes the property with; -1 when none takes it.
    int propertyType(const std::string& className, const std::string& property) const;

private:
    std::vector<LayoutClass> m_classes;
};

// The name of a property type ("Position", "SpriteFrame" ...), for messages.
const char* propertyTypeName(int type);
