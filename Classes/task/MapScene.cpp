#include "MapScene.h"

#include "CallbackTable.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "DungeonManager.h"
#include "EliteDungeonManager.h"
#include "GuideManager.h"
#include "LoadingPage.h"
#include "MapData.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RestCopyDlg.h"
#include "DungeonSenders.h"
#include "TaskModel.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "com/ZintMenu.h"
#include "com/ZintTableView.h"
#include "SceneManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTabMenu.h"
#include "tools/CCTableViewAction.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char kSceneName[] = "MapScene";
const char kSheet[] = "ui_map.plist";
const int kCopyGuideGroup = 16;
const int kLoadingSeconds = 15;
const unsigned kResetsLeftText = 10016, kOpenLevelText = 10094, kNormalTabLevelText = 99964, kNoResetText = 44008;
const int kOpenStateOpen = 2, kOpenStateFinished = 3;
const float kTableMove = 0.3f, kTableStagger = 0.02f;
const int kTableEntry = CCTableViewAction::kFromBelow;
const int kEntriesPerRow = 3;
const float kEntryMargin = 10;

void setText(CCLabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

template <typename Manager>
MapData* managerList() {
    return Manager::getInstance()->createMapData();
}

}  // namespace

MapScene::MapScene()
    : BasePage(kSceneName, layoutFile(),
               {{"m_pSpriteFlag", &m_pSpriteFlag},
                {"m_pTabMenuNode", &m_pTabMenuNode},
                {"m_pTabBtn1", &m_pTabBtn1},
                {"m_pTabBtn2", &m_pTabBtn2},
                {"m_pBackBtn", &m_pBackBtn},
                {"m_pLabelDesc", &m_pLabelDesc},
                {"m_pLabelCopyDesc", &m_pLabelCopyDesc},
                {"m_pTabMenu", &m_pTabMenu}},
               CallbackTable<MapScene>({{"onClickBackBtn", &MapScene::onClickBackBtn},
                                        {"onClickResetBtn", &MapScene::onClickResetBtn},
                                        {"onClickTabBtn", &MapScene::onClickTabBtn}})) {}

CCScene* MapScene::scene() { return BasePage::scene<MapScene>(kSceneName); }

MapScene::~MapScene() {
    CC_SAFE_RELEASE(m_pRows);
    CC_SAFE_RELEASE(m_pEntriesById);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool MapScene::onLoaded() {
    m_pRows = CCArray::create();
    m_pRows->retain();
    m_pEntriesById = CCDictionary::create();
    m_pEntriesById->retain();
    m_notifications.start();
    startResetFlag();
    m_pTabBtn2->setTag(kNormalTabTag);
    m_pTabBtn1->setTag(kEliteTabTag);
    SceneManager* scenes = SceneManager::getInstance();
    if (MapData* data = dynamic_cast<MapData*>(scenes->getSceneParam1())) {
        m_nMode = kTaskMaps;
        showMapData(data);
        m_pTabMenuNode->setVisible(false);
        m_pBackBtn->setVisible(true);
        m_pLabelDesc->setVisible(true);
        return true;
    }
    m_nMode = scenes->getSceneParam2() ? kNormalCopies : kEliteCopies;
    m_nNotifyId = m_nMode == kNormalCopies ? kOpenCopyPage : kOpenEliteCopyPage;
    m_pTabMenu->setSelectedItem(m_nMode == kNormalCopies ? m_pTabBtn2 : m_pTabBtn1);
    openTab();
    m_pTabMenuNode->setVisible(true);
    m_pBackBtn->setVisible(false);
    m_pLabelDesc->setVisible(false);
    return true;
}

void MapScene::startResetFlag() {
    m_pSpriteFlag->runAction(CCRepeatForever::create(
        CCSequence::create(CCScaleTo::create(0.5f, 0.8f), CCScaleTo::create(0.5f, 1.0f), nullptr)));
    m_pSpriteFlag->pauseSchedulerAndActions();
    m_pSpriteFlag->setVisible(false);
}

void MapScene::openTab() {
    const bool loaded = m_nMode == kNormalCopies ? qorv::DungeonManager::getInstance()->isLoaded()
                                                 : EliteDungeonManager::getInstance()->isLoaded();
    if (loaded) {
        MapData* data = listOf(m_nMode);
        showMapData(data);
        data->release();
        return;
    }
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    if (m_nMode == kNormalCopies)
        qorv::DungeonManager::getInstance()->requestDungeonList();
    else
        EliteDungeonManager::getInstance()->requestDungeonList();
}

bool MapScene::tabHasCompletedTask() const {
    return m_nMode == kNormalCopies ? qorv::DungeonManager::getInstance()->hasCompletedTask()
                                    : EliteDungeonManager::getInstance()->hasCompletedTask();
}

int MapScene::tabRemainingResets() const {
    return m_nMode == kNormalCopies ? qorv::DungeonManager::getInstance()->getRemainingResetCount()
                                    : EliteDungeonManager::getInstance()->getRemainingResetCount();
}

int MapScene::roleLevel() { return DataManager::getInstance()->getRoleInfo().level; }

void MapScene::showMapData(MapData* data) {
    m_pRows->removeAllObjects();
    m_pEntriesById->removeAllObjects();
    m_nNotifyId = data->notifyId;
    CCNode* rowNode = getRootNode()->getChildByTag(kRowSizeTag);
    const CCSize rowSize = rowNode ? rowNode->getContentSize() : CCSize();
    buildRows(rowSize, data);
    if (CCNode* container = getRootNode()->getChildByTag(kTableContainerTag)) buildTable(container, rowSize);
    if (data->isDungeon && tabHasCompletedTask()) {
        m_pSpriteFlag->setVisible(true);
        m_pSpriteFlag->resumeSchedulerAndActions();
    }
    if (m_nMode == kTaskMaps)
        setText(dynamic_cast<CCLabelTTF*>(getRootNode()->getChildByTag(kTitleTag)),
                QorvLanguage::getInstance()->getText(unsigned(data->titleTextId)));
    else
        showResetCount();
}

void MapScene::showResetCount() {
    setText(m_pLabelCopyDesc,
            QorvLanguage::getInstance()->getText(kResetsLeftText) + std::to_string(tabRemainingResets()));
}

void MapScene::buildRows(const CCSize& rowSize, MapData* data) {
    CCSprite* templateRoot = dynamic_cast<CCSprite*>(createNodeFromCCBI(itemFile(), this));
    if (!templateRoot) {
        CCLogError("MapScene: %s has no sprite at its root", itemFile());
        return;
    }
    CCArray* pending = CCArray::create();
    for (size_t i = 0; i < data->items.size(); ++i) {
        if (CCMenuItem* entry = buildEntry(data, i, rowSize, templateRoot)) pending->addObject(entry);
        if ((i + 1) % kEntriesPerRow != 0 && i + 1 != data->items.size()) continue;
        ZintMenu* row = ZintMenu::create(nullptr);
        for (unsigned j = 0; j < pending->count(); ++j) row->addChild(static_cast<CCNode*>(pending->objectAtIndex(j)));
        pending->removeAllObjects();
        row->setContentSize(rowSize);
        row->setAnchorPoint(CCPoint(0, 0));
        row->setPosition(CCPoint(0, 0));
        m_pRows->addObject(row);
    }
}

CCMenuItem* MapScene::buildEntry(const MapData* data, size_t index, const CCSize& rowSize, CCSprite* templateRoot) {
    const MapItem& item = data->items[index];
    CCSprite* entryTemplate = dynamic_cast<CCSprite*>(createNodeFromCCBI(itemFile(), this));
    if (!entryTemplate) return nullptr;
    CCNode* mark = entryTemplate->getChildByTag(kCompleteMarkTag);
    CCLabelTTF* name = dynamic_cast<CCLabelTTF*>(entryTemplate->getChildByTag(kNameTag));
    CCNode* decoration = entryTemplate->getChildByTag(kDecorationTag);
    if (name) {
        if (m_nMode == kEliteCopies && roleLevel() < item.openLevel)
            name->setString(
                (std::to_string(item.openLevel) + QorvLanguage::getInstance()->getText(kOpenLevelText)).c_str());
        else
            name->setString(item.name.c_str());
    }
    CCMenuItemImage* entry = CCMenuItemImage::create();
    entry->setNormalSpriteFrame(templateRoot->displayFrame());
    const CCSize size = entryTemplate->getContentSize();
    if (item.isOpen) {
        CCSprite* icon = CCSprite::create(item.iconImage.c_str());
        if (icon) {
            icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
            icon->setPosition(CCPoint(size.width / 2, size.height / 2));
            entry->addChild(icon, 0, kIconTag);
        }
    }
    for (CCNode* child : {decoration, static_cast<CCNode*>(name), mark}) {
        if (!child) continue;
        child->retain();
        child->removeFromParentAndCleanup(false);
        entry->addChild(child, child->getZOrder(), child->getTag());
        child->release();
    }
    if (mark) mark->setVisible(item.isComplete);
    entry->setAnchorPoint(CCPoint(0, 0));
    entry->setPosition(CCPoint(rowSize.width / kEntriesPerRow * float(index % kEntriesPerRow) + kEntryMargin, 0));
    entry->setTag(item.id);
    entry->setEnabled(entry->getChildByTag(kIconTag) != nullptr);
    entry->setTarget(this, menu_selector(MapScene::onClickMapItem));
    m_pEntriesById->setObject(entry, item.id);
    return entry;
}

void MapScene::buildTable(CCNode* container, const CCSize& rowSize) {
    if (m_pTableView && m_pTableView->getParent()) m_pTableView->removeFromParentAndCleanup(true);
    m_pTableView = ZintTableView::create(kCCScrollViewDirectionVertical, container->getContentSize(), rowSize, m_pRows,
                                         kCCTableViewFillTopDown);
    if (!m_pTableView) return;
    m_pTableView->setAnchorPoint(CCPoint(0, 0));
    m_pTableView->setPosition(container->getPosition());
    container->getParent()->addChild(m_pTableView);
    m_pTableView->getTableView()->runAction(CCTableViewAction::create(kTableMove, kTableStagger, kTableEntry));
}

CCMenuItem* MapScene::entryOf(int id) const { return dynamic_cast<CCMenuItem*>(m_pEntriesById->objectForKey(id)); }

void MapScene::refreshEntries(MapData* data) {
    for (const MapItem& item : data->items) {
        CCMenuItem* entry = entryOf(item.id);
        if (!entry) continue;
        if (item.isOpen) {
            CCSprite* icon = dynamic_cast<CCSprite*>(entry->getChildByTag(kIconTag));
            if (!icon) {
                icon = CCSprite::create();
                const CCSize size = entry->getContentSize();
                icon->setPosition(CCPoint(size.width / 2, size.height / 2));
                entry->addChild(icon, 0, kIconTag);
            }
            if (CCSprite* image = CCSprite::create(item.iconImage.c_str()))
                icon->setDisplayFrame(image->displayFrame());
            icon->setAnchorPoint(CCPoint(0.5f, 0.5f));
        }
        if (CCNode* mark = entry->getChildByTag(kCompleteMarkTag)) mark->setVisible(item.isComplete);
        entry->setEnabled(item.isOpen);
    }
    showResetCount();
}

// Each kind's list and reset, heard while the map shows that kind.
NotificationHandlers<MapScene> MapScene::notifications() {
    return {on<kNormalListLoaded>([](MapScene& map) { map.onListLoaded(kNormalCopies); }),
            on<kEliteListLoaded>([](MapScene& map) { map.onListLoaded(kEliteCopies); }),
            on<kNormalReset>([](MapScene& map) { map.onListReset(kNormalCopies); }),
            on<kEliteReset>([](MapScene& map) { map.onListReset(kEliteCopies); })};
}

MapData* MapScene::listOf(int mode) {
    return mode == kNormalCopies ? managerList<qorv::DungeonManager>() : managerList<EliteDungeonManager>();
}

void MapScene::onListLoaded(int mode) {
    if (m_nMode != mode) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    MapData* data = listOf(mode);
    showMapData(data);
    data->release();
}

void MapScene::onListReset(int mode) {
    if (m_nMode != mode) return;
    MapData* data = listOf(mode);
    refreshEntries(data);
    data->release();
    if (mode == kNormalCopies)
        DungeonSenders::sendGetResetDungeonPrice();
    else
        DungeonSenders::sendGetResetDungeonPriceEx();
    m_pSpriteFlag->setVisible(false);
    m_pSpriteFlag->pauseSchedulerAndActions();
}

void MapScene::onClickMapItem(CCObject* sender) {
    CCNode* entry = dynamic_cast<CCNode*>(sender);
    if (!entry) return;
    const int id = entry->getTag();
    if (m_nMode == kNormalCopies) {
        qorv::DungeonManager::getInstance()->selectChapter(id);
        Notification::post<kOpenCopyPage>(nullptr, CCInteger::create(id));
    } else if (m_nMode == kEliteCopies) {
        if (GuideManager::getInstance()->isFinished())
            Notification::post<kGuideProgress>(nullptr, CCInteger::create(kCopyGuideGroup));
        EliteDungeonManager::getInstance()->selectChapter(id);
        Notification::post<kOpenEliteCopyPage>(nullptr, CCInteger::create(id));
    } else {
        // The map names its own page: a relay of an id chosen where the map was built.
        NotificationManager::getInstance()->postNotification(m_nNotifyId, nullptr, CCInteger::create(id));
    }
}

void MapScene::onClickBackBtn(CCObject*) { Notification::post<kOpenHomePage>(nullptr, CCInteger::create(0)); }

void MapScene::onClickResetBtn(CCObject*) {
    if (m_nMode == kTaskMaps) return;
    if (tabRemainingResets() < 1) {
        showMessageTips(QorvLanguage::getInstance()->getText(kNoResetText).c_str());
        return;
    }
    if (m_nMode == kNormalCopies) {
        if (RestCopyDlg* dialog = RestCopyDlg::createWithCCBI(RestCopyDlg::layoutFile())) {
            dialog->setupContent();
            dialog->show();
        }
    } else if (EliteRestCopyDlg* dialog = EliteRestCopyDlg::createWithCCBI(EliteRestCopyDlg::layoutFile())) {
        dialog->setupContent();
        dialog->show();
    }
}

void MapScene::onClickTabBtn(CCObject* sender) {
    CCNode* tab = dynamic_cast<CCNode*>(sender);
    if (!tab) return;
    if (tab->getTag() == kNormalTabTag && roleLevel() < kNormalTabLevel) {
        showMessageTips(
            (std::to_string(kNormalTabLevel) + QorvLanguage::getInstance()->getText(kNormalTabLevelText)).c_str());
        m_pTabMenu->setSelectedItem(m_pTabBtn1);
        return;
    }
    if (tab->getTag() == m_nMode) return;
    m_nMode = tab->getTag() == kEliteTabTag ? kEliteCopies : kNormalCopies;
    m_nNotifyId = m_nMode == kEliteCopies ? kOpenEliteCopyPage : kOpenCopyPage;
    openTab();
}

void MapScene::fillTaskMapData(MapData* data) {
    if (!data) return;
    TaskModel* tasks = TaskModel::getInstance();
    for (const auto& row : ConfigDataManager::getInstance()->getMapCfgs()) {
        const MapCfg* map = row.second;
        MapItem item;
        item.name = map->name;
        item.bgImage = map->bg_path;
        item.nameImage = map->mapname_path;
        item.iconImage = map->icon_path;
        item.frontMapId = map->front_map_id;
        item.id = map->id;
        const int state = tasks->getMapStatus(map->id);
        item.isOpen = state == kOpenStateOpen || state == kOpenStateFinished;
        data->items.push_back(item);
    }
}
