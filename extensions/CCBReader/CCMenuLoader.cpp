#include "CCBReader/CCMenuLoader.h"

#include "menu_nodes/CCMenu.h"

namespace engine {
namespace extension {

CCNode* CCMenuLoader::createCCNode(CCNode*, CCBReader*) { return CCMenu::create(); }

}  // namespace extension
}  // namespace engine
