#include "tools/CCCustomLoaderRegistry.h"

#include <cstdlib>

#include "CCBReader/CCNodeLoader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "tools/CCDialogMenuLoader.h"
#include "tools/CCBParticleFlowerLoader.h"
#include "tools/CCDraggableSpriteLoader.h"
#include "tools/CCEditBoxExtLoader.h"
#include "tools/CCHtmlTTFLoader.h"
#include "tools/CCLabelTTFExLoader.h"
#include "tools/CCLanguageTTFLoader.h"
#include "tools/CCNumberTTFLoader.h"
#include "tools/CCProgressLoader.h"
#include "tools/CCRevolvingDoorNodeLoader.h"
#include "tools/CCScissorNodeLoader.h"
#include "tools/CCScrollableNodeLoader.h"
#include "tools/CCSlideShowNodeLoader.h"
#include "tools/CCSlotMachineNodeLoader.h"
#include "tools/CCTabMenuItemLoader.h"
#include "tools/CCTabMenuLoader.h"
#include "tools/CCTableViewExtLoader.h"
#include "tools/CCTableViewMenuLoader.h"
#include "tools/CCTimerLabelTTFLoader.h"

using namespace engine::extension;

namespace {

CCCustomLoaderRegistry* s_sharedRegistry = nullptr;

// The built-in widgets, each library with new loader instances, in this order: CCParticleFlower,
// CCLanguageTTF, CCProgress, CCTableViewExt, CCLabelTTFEx, CCHtmlTTF, CCTabMenu, CCTabMenuItem,
// CCDialogMenu, CCTableViewMenu, CCTimerLabelTTF, CCEditBoxExt, CCSlotMachineNode,
// CCScrollableNode, CCRevolvingDoorNode, CCDraggableSprite, CCScissorNode, CCSlideShowNode,
// CCNumberTTF. Each widget's loader is added at its place as the widget lands.
void registerBuiltInLoaders(CCNodeLoaderLibrary* library) {
    library->registerCCNodeLoader("CCParticleFlower", CCBParticleFlowerLoader::loader());
    library->registerCCNodeLoader("CCLanguageTTF", CCLanguageTTFLoader::loader());
    library->registerCCNodeLoader("CCProgress", CCProgressLoader::loader());
    library->registerCCNodeLoader("CCTableViewExt", CCTableViewExtLoader::loader());
    library->registerCCNodeLoader("CCLabelTTFEx", CCLabelTTFExLoader::loader());
    library->registerCCNodeLoader("CCHtmlTTF", CCHtmlTTFLoader::loader());
    library->registerCCNodeLoader("CCTabMenu", CCTabMenuLoader::loader());
    library->registerCCNodeLoader("CCTabMenuItem", CCTabMenuItemLoader::loader());
    library->registerCCNodeLoader("CCDialogMenu", CCDialogMenuLoader::loader());
    library->registerCCNodeLoader("CCTableViewMenu", CCTableViewMenuLoader::loader());
    library->registerCCNodeLoader("CCTimerLabelTTF", CCTimerLabelTTFLoader::loader());
    library->registerCCNodeLoader("CCEditBoxExt", CCEditBoxExtLoader::loader());
    library->registerCCNodeLoader("CCSlotMachineNode", CCSlotMachineNodeLoader::loader());
    library->registerCCNodeLoader("CCScrollableNode", CCScrollableNodeLoader::loader());
    library->registerCCNodeLoader("CCRevolvingDoorNode", CCRevolvingDoorNodeLoader::loader());
    library->registerCCNodeLoader("CCDraggableSprite", CCDraggableSpriteLoader::loader());
    library->registerCCNodeLoader("CCScissorNode", CCScissorNodeLoader::loader());
    library->registerCCNodeLoader("CCSlideShowNode", CCSlideShowNodeLoader::loader());
    library->registerCCNodeLoader("CCNumberTTF", CCNumberTTFLoader::loader());
}

}  // namespace

CCCustomLoaderRegistry* CCCustomLoaderRegistry::sharedRegistry() {
    if (!s_sharedRegistry) {
        s_sharedRegistry = new CCCustomLoaderRegistry();
        std::atexit(&CCCustomLoaderRegistry::destroy);
    }
    return s_sharedRegistry;
}

void CCCustomLoaderRegistry::destroy() {
    delete s_sharedRegistry;
    s_sharedRegistry = nullptr;
}

CCCustomLoaderRegistry::~CCCustomLoaderRegistry() {
    for (auto& entry : m_extraLoaders) {
        entry.second->release();
    }
}

void CCCustomLoaderRegistry::addLoader(const char* className, CCNodeLoader* loader) {
    if (!className || !loader) {
        return;
    }
    loader->retain();
    auto inserted = m_extraLoaders.emplace(className, loader);
    if (!inserted.second) {
        // The first loader stays registered; the later one is let go again.
        loader->release();
    }
}

void CCCustomLoaderRegistry::registerLoaders(CCNodeLoaderLibrary* library) {
    if (!library) {
        return;
    }
    registerBuiltInLoaders(library);
    for (auto& entry : m_extraLoaders) {
        library->registerCCNodeLoader(entry.first.c_str(), entry.second);
    }
}
