#pragma once

namespace engine {

class CCObject;

// Told when a link of a rich-text label is touched: event 0, data a CCString holding the link.
class CCHtmlEventDelegate {
public:
    virtual ~CCHtmlEventDelegate() {}
    virtual void onHtmlEvent(int eventType, CCObject* data) = 0;
};

}  // namespace engine
