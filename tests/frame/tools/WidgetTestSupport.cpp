#include "frame/tools/WidgetTestSupport.h"

#include "tools/CCDraggableSpriteLoader.h"
#include "tools/CCProgressLoader.h"
#include "tools/CCRevolvingDoorNodeLoader.h"
#include "tools/CCScissorNodeLoader.h"
#include "tools/CCSlideShowNodeLoader.h"
#include "tools/CCSlotMachineNodeLoader.h"

using namespace engine;
using namespace engine::extension;

CCNodeLoaderLibrary* WidgetTest::widgetLibrary() {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("CCProgress", CCProgressLoader::loader());
    library->registerCCNodeLoader("CCSlotMachineNode", CCSlotMachineNodeLoader::loader());
    library->registerCCNodeLoader("CCRevolvingDoorNode", CCRevolvingDoorNodeLoader::loader());
    library->registerCCNodeLoader("CCDraggableSprite", CCDraggableSpriteLoader::loader());
    library->registerCCNodeLoader("CCScissorNode", CCScissorNodeLoader::loader());
    library->registerCCNodeLoader("CCSlideShowNode", CCSlideShowNodeLoader::loader());
    return library;
}

std::string WidgetTest::solidImage(const std::string& name, int width, int height, std::uint32_t rgba) {
    PresentedFrame image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        image.rgba.insert(image.rgba.end(), {std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16),
                                             std::uint8_t(rgba >> 8), std::uint8_t(rgba)});
    }
    std::string path = dir.file(name);
    EXPECT_TRUE(image.writePNG(path));
    return path;
}
