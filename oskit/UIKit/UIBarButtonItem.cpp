#include "UIKit/UIBarButtonItem.h"

#include "UIKit/UIView.h"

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

UIBarButtonItem::UIBarButtonItem(std::unique_ptr<UIView> customView)
    : item_(UIBarButtonSystemItemDone), tint_{0, 0.48, 1, 1}, customView_(std::move(customView)) {}

UIBarButtonItem::~UIBarButtonItem() = default;

void UIBarButtonItem::activate() const {
    if (action_ && !isFlexibleSpace()) action_();
}
