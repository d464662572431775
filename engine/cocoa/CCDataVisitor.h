#ifndef ENGINE_COCOA_CCDATAVISITOR_H
#define ENGINE_COCOA_CCDATAVISITOR_H

namespace engine {

class CCObject;
class CCBool;
class CCInteger;
class CCFloat;
class CCDouble;
class CCString;
class CCArray;
class CCDictionary;
class CCSet;

// Double dispatch over the data classes; each overload defaults to visitObject.
class CCDataVisitor {
public:
    virtual ~CCDataVisitor() {}

    virtual void visitObject(const CCObject* p) = 0;
    virtual void visit(const CCBool* p);
    virtual void visit(const CCInteger* p);
    virtual void visit(const CCFloat* p);
    virtual void visit(const CCDouble* p);
    virtual void visit(const CCString* p);
    virtual void visit(const CCArray* p);
    virtual void visit(const CCDictionary* p);
    virtual void visit(const CCSet* p);
};

}  // namespace engine

#endif
