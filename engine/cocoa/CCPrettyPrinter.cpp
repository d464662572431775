#include "cocoa/CCPrettyPrinter.h"

#include <cstdarg>
#include <cstdio>

#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCDouble.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCSet.h"
#include "cocoa/CCString.h"

namespace engine {

CCPrettyPrinter::CCPrettyPrinter(int indentLevel) { setIndentLevel(indentLevel); }

void CCPrettyPrinter::clear() { _result.clear(); }

std::string CCPrettyPrinter::getResult() { return _result; }

void CCPrettyPrinter::setIndentLevel(int indentLevel) {
    _indentLevel = indentLevel;
    _indentStr.assign(indentLevel > 0 ? indentLevel : 0, '\t');
}

void CCPrettyPrinter::appendFormatted(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    va_list apCopy;
    va_copy(apCopy, ap);
    int len = vsnprintf(nullptr, 0, format, apCopy);
    va_end(apCopy);
    if (len > 0) {
        std::string text(static_cast<size_t>(len) + 1, '\0');
        vsnprintf(&text[0], text.size(), format, ap);
        text.resize(static_cast<size_t>(len));
        _result += text;
    }
    va_end(ap);
}

void CCPrettyPrinter::appendRendering(const CCObject* p) {
    CCPrettyPrinter v(_indentLevel);
    const_cast<CCObject*>(p)->acceptVisitor(v);
    _result += v.getResult();
}

void CCPrettyPrinter::openTag(const char* tag) {
    _result += "\n";
    _result += _indentStr;
    _result += tag;
    _result += "\n";
    setIndentLevel(_indentLevel + 1);
}

void CCPrettyPrinter::closeTag(const char* tag) {
    setIndentLevel(_indentLevel - 1);
    _result += "\n";
    _result += _indentStr;
    _result += tag;
}

void CCPrettyPrinter::visitObject(const CCObject* p) { appendFormatted("%p", static_cast<const void*>(p)); }

void CCPrettyPrinter::visit(const CCBool* p) { _result += p->getValue() ? "true" : "false"; }

void CCPrettyPrinter::visit(const CCInteger* p) { appendFormatted("%d", p->getValue()); }

void CCPrettyPrinter::visit(const CCFloat* p) { appendFormatted("%f", static_cast<double>(p->getValue())); }

void CCPrettyPrinter::visit(const CCDouble* p) { appendFormatted("%lf", p->getValue()); }

void CCPrettyPrinter::visit(const CCString* p) { _result += p->getCString(); }

void CCPrettyPrinter::visit(const CCArray* p) {
    openTag("<array>");
    CCObject* pObj = nullptr;
    int i = 0;
    CCARRAY_FOREACH(p, pObj) {
        if (i > 0) {
            _result += "\n";
        }
        appendFormatted("%s%02d: ", _indentStr.c_str(), i);
        appendRendering(pObj);
        ++i;
    }
    closeTag("</array>");
}

void CCPrettyPrinter::visit(const CCDictionary* p) {
    openTag("<dict>");
    CCDictElement* pElement = nullptr;
    bool bFirst = true;
    CCDICT_FOREACH(p, pElement) {
        if (!bFirst) {
            _result += "\n";
        }
        bFirst = false;
        appendFormatted("%s%s: ", _indentStr.c_str(), pElement->getStrKey());
        appendRendering(pElement->getObject());
    }
    closeTag("</dict>");
}

void CCPrettyPrinter::visit(const CCSet* p) {
    openTag("<set>");
    CCSet* pSet = const_cast<CCSet*>(p);
    bool bFirst = true;
    for (CCSetIterator it = pSet->begin(); it != pSet->end(); ++it) {
        if (!bFirst) {
            _result += "\n";
        }
        bFirst = false;
        _result += _indentStr;
        appendRendering(*it);
    }
    closeTag("</set>");
    _result += "\n";
}

}  // namespace engine
