#include "MonsterDlg.h"

#include "DungeonManager.h"
#include "EliteDungeonManager.h"
#include "GuideManager.h"
#include "DungeonSenders.h"
#include "RoleSenders.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

namespace {

const char kOwner[] = "MonsterDlg";
// The panel of the layout is a rim through which the monster's picture, laid behind it, shows: the
// ground under the picture keeps the page from showing through beside it.
const ccColor4B kGround = {0x2a, 0x2a, 0x3a, 0xff};

void sendFight(qorv::DungeonManager* manager) { DungeonSenders::sendExecuteDungeon(manager->getCurrentTaskId()); }
void sendFight(EliteDungeonManager* manager) { DungeonSenders::sendExecuteDungeonEx(manager->getCurrentTaskId()); }

void setNumber(CCLabelTTF* label, int value) { label->setString(std::to_string(value).c_str()); }

}  // namespace

template <typename Manager>
CopyMonsterDialog<Manager>* CopyMonsterDialog<Manager>::create() {
    CopyMonsterDialog* dialog = new CopyMonsterDialog();
    if (!dialog->init()) {
        CCLogError("%s: %s cannot be read or lacks one of its members", kOwner, layoutFile());
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

template <typename Manager>
CopyMonsterDialog<Manager>::CopyMonsterDialog()
    : LayoutOwner<CopyMonsterDialog, DialogLayer>(
          kOwner,
          {{"name", &nameTTF},
           {"exp", &expTTF},
           {"money", &moneyTTF},
           {"comment", &commentTTF},
           {"desc", &descTTF},
           {"touchrect", &nodePalce},
           {"mMenu", &mMenu},
           {"placenode", &placeNode}},
          {{"onback", &CopyMonsterDialog::onButton}, {"onvs", &CopyMonsterDialog::onButton}}) {}

template <typename Manager>
bool CopyMonsterDialog<Manager>::init() {
    if (!DialogLayer::init()) return false;
    rootNode = this->loadCCBI(layoutFile(), false);
    if (!rootNode || !this->layoutComplete(layoutFile())) return false;
    this->addChild(rootNode);
    this->setBackButton(dynamic_cast<CCMenuItem*>(mMenu->getChildByTag(kBackTag)));
    fillContent();
    return true;
}

template <typename Manager>
void CopyMonsterDialog<Manager>::fillContent() {
    this->setTouchTarget(mMenu);
    this->setTouchRect(rootNode->convertToWorldSpace(nodePalce->getPosition()), nodePalce->getContentSize());
    Manager* manager = Manager::getInstance();
    const int slot = manager->getCurrentTaskIndex();
    const MonsterSlotInfo info = manager->getMonsterSlotInfo(slot);
    nameTTF->setString(info.name.c_str());
    addGround();
    if (CCSprite* picture = CCSprite::create()) {
        m_imageLoader.loadImage(info.picPath, picture, nullptr, nullptr);
        picture->setPosition(placeNode->getPosition());
        rootNode->addChild(picture, -1);
    }
    const std::pair<int, int> awards = manager->getTaskAwards(slot);
    setNumber(expTTF, awards.first);
    setNumber(moneyTTF, awards.second);
    commentTTF->setString(manager->getTaskComment(slot).c_str());
    descTTF->setString(manager->getTaskDesc(slot).c_str());
}

template <typename Manager>
void CopyMonsterDialog<Manager>::addGround() {
    const CCSize size = nodePalce->getContentSize();
    if (CCLayerColor* ground = CCLayerColor::create(kGround, size.width, size.height)) {
        ground->setPosition(nodePalce->getPosition());
        rootNode->addChild(ground, -2);
    }
}

template <typename Manager>
void CopyMonsterDialog<Manager>::onButton(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (button && button->getTag() == kFightTag) {
        const int guideId = GuideManager::getInstance()->getCurrentGuideId();
        if (guideId == kGuideStep) RoleSenders::sendGuide(guideId, kGuideGroup);
        sendFight(Manager::getInstance());
    }
    this->close();
}

template class CopyMonsterDialog<qorv::DungeonManager>;
template class CopyMonsterDialog<EliteDungeonManager>;
