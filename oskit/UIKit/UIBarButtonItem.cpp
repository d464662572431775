#include "UIKit/UIBarButtonItem.h"

namespace {

std::string titleOf(UIBarButtonSystemItem item) {
    switch (item) {
        case UIBarButtonSystemItemDone:
            return "Done";
        case UIBarButtonSystemItemCancel:
            return "Cancel";
        case UIBarButtonSystemItemCamera:
            return "Camera";
        case UIBarButtonSystemItemSearch:
            return "Search";
        default:
            return "";
    }
}

}  // namespace

UIBarButtonItem::UIBarButtonItem(UIBarButtonSystemItem item, std::function<void()> action)
    : item_(item), action_(std::move(action)), title_(titleOf(item)), tint_{0, 0.48, 1, 1} {}

void UIBarButtonItem::activate() const {
    if (action_ && !isFlexibleSpace()) action_();
}
