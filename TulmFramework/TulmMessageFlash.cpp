#include "TulmMessageFlash.h"

#include "Foundation/NSTimer.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"
#include "UIKit/UIProgressHUD.h"

namespace {

// A request's waiting indicator goes at its watch's next check, up to a second after the reply: a
// message of the reply takes its place at once instead of standing over it.
void hideWaiting(UIView* over) {
    for (UIView* view : over->subviews())
        if (auto* hud = dynamic_cast<UIProgressHUD*>(view); hud && hud->mode() == UIProgressHUDModeIndeterminate)
            hud->setHidden(true);
}

UIProgressHUD* showOver(UIView* over, const std::string& message, double seconds, bool withImage) {
    if (!over) return nullptr;
    hideWaiting(over);
    auto hud = std::make_unique<UIProgressHUD>(*over);
    hud->setMode(UIProgressHUDModeText);
    if (withImage) {
        std::shared_ptr<UIImage> image = UIImage::imageNamed("Checkmark");
        auto view = std::make_unique<UIImageView>(CGRectMake(0, 0, 37, 37));
        if (image) view->setImage(image->CGImage());
        hud->setCustomView(std::move(view));
        hud->setMode(UIProgressHUDModeCustomView);
    }
    hud->setLabelText(message);
    UIProgressHUD* shown = over->adoptSubview(std::move(hud));
    shown->show(true);
    NSTimer::scheduledTimerWithTimeInterval(seconds, false,
                                            [over, shown](NSTimer&) { TulmMessageFlash::remove(over, shown); });
    return shown;
}

}  // namespace

UIProgressHUD* TulmMessageFlash::flash(UIView* over, const std::string& message, double seconds) {
    return showOver(over, message, seconds, true);
}

UIProgressHUD* TulmMessageFlash::plain(UIView* over, const std::string& message, double seconds) {
    return showOver(over, message, seconds, false);
}

UIProgressHUD* TulmMessageFlash::waiting(UIView* over, const std::string& label) {
    if (!over) return nullptr;
    auto hud = std::make_unique<UIProgressHUD>(*over);
    hud->setMode(UIProgressHUDModeIndeterminate);
    hud->setLabelText(label);
    UIProgressHUD* shown = over->adoptSubview(std::move(hud));
    shown->show(true);
    return shown;
}

UIProgressHUD* TulmMessageFlash::waitingAgain(UIView* over, UIProgressHUD* shown, const std::string& label) {
    if (!UIView::isLive(over) || !UIView::isLive(shown) || shown->superview() != over) return waiting(over, label);
    shown->setLabelText(label);
    shown->setHidden(false);
    return shown;
}

void TulmMessageFlash::remove(UIView* over, UIProgressHUD* hud) {
    if (!UIView::isLive(over) || !UIView::isLive(hud)) return;
    over->releaseAdoptedSubview(hud);
}
