#ifndef ENGINE_COCOA_CCPRETTYPRINTER_H
#define ENGINE_COCOA_CCPRETTYPRINTER_H

#include <string>

#include "cocoa/CCDataVisitor.h"

namespace engine {

// Renders a tree of containers and values as tab-indented text.
class CCPrettyPrinter : public CCDataVisitor {
public:
    explicit CCPrettyPrinter(int indentLevel = 0);

    void visitObject(const CCObject* p) override;
    void visit(const CCBool* p) override;
    void visit(const CCInteger* p) override;
    void visit(const CCFloat* p) override;
    void visit(const CCDouble* p) override;
    void visit(const CCString* p) override;
    void visit(const CCArray* p) override;
    void visit(const CCDictionary* p) override;
    void visit(const CCSet* p) override;

    virtual void clear();
    virtual std::string getResult();

    void setIndentLevel(int indentLevel);

private:
    void openTag(const char* tag);
    void closeTag(const char* tag);
    void appendRendering(const CCObject* p);
    void appendFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));

    int _indentLevel;
    std::string _indentStr;
    std::string _result;
};

}  // namespace engine

#endif
