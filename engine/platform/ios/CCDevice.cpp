#include "platform/CCDevice.h"

#include "UIKit/UIDevice.h"
#include "UIKit/UIScreen.h"

namespace engine {

int CCDevice::getDPI() {
    static int dpi = -1;
    if (dpi == -1) {
        const float scale = static_cast<float>(UIScreen::mainScreen()->scale());
        const float density = UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiomPad ? 132 : 163;
        dpi = static_cast<int>(scale * density);
    }
    return dpi;
}

}  // namespace engine
