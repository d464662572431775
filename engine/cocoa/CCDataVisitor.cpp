#include "cocoa/CCDataVisitor.h"

#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCDouble.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCSet.h"
#include "cocoa/CCString.h"

namespace engine {

void CCDataVisitor::visit(const CCBool* p) { visitObject(p); }

void CCDataVisitor::visit(const CCInteger* p) { visitObject(p); }

void CCDataVisitor::visit(const CCFloat* p) { visitObject(p); }

void CCDataVisitor::visit(const CCDouble* p) { visitObject(p); }

void CCDataVisitor::visit(const CCString* p) { visitObject(p); }

void CCDataVisitor::visit(const CCArray* p) { visitObject(p); }

void CCDataVisitor::visit(const CCDictionary* p) { visitObject(p); }

void CCDataVisitor::visit(const CCSet* p) { visitObject(p); }

}  // namespace engine
