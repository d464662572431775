#include "TouchTestSupport.h"

#include "tools/CCBLoading.h"

namespace widgettest {

engine::CCNode* TouchWidgetTest::load(const Document& doc, engine::CCObject* owner) {
    std::string name = "layout" + std::to_string(++m_layouts);
    saveLayout(name, doc);
    return createNodeFromCCBI(name.c_str(), owner);
}

}  // namespace widgettest
