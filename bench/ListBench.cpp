// A frame of a list at 640x960, headless: the extended table view (the list of the game's pages) with
// rows of a white bar and a label of the row's index, against the same rows' nodes as plain children
// of a node (the same draws without the table view). Each row is 80 points high in a view of 800, so
// a list of 5 rows shows 5 and a list of 205 shows 10 at a time. Both sides are frames of the same
// director (their scenes' nodes alternately hidden), finished with glFinish.

#include <string>

#include "CCDirector.h"
#include "Paired.h"
#include "WhiteTexture.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/SceneTestSupport.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewExtDelegate.h"
#include "tools/CCTableViewItem.h"

namespace {

const float kRowWidth = 600;
const float kRowHeight = 80;
const float kViewHeight = 800;

// A row's nodes: its bar and its label, the label's text set by the index.
engine::CCNode* rowContent(engine::CCTexture2D* white) {
    engine::CCNode* content = engine::CCNode::create();
    engine::CCSprite* bar = engine::CCSprite::createWithTexture(white);
    bar->setScaleX((kRowWidth - 8) / 16);
    bar->setScaleY((kRowHeight - 8) / 16);
    bar->setPosition(engine::CCPoint(kRowWidth / 2, kRowHeight / 2));
    bar->setColor(engine::ccColor3B{40, 60, 90});
    content->addChild(bar, 0, 1);
    engine::CCLabelTTF* label = engine::CCLabelTTF::create("-", "Helvetica", 28);
    label->setPosition(engine::CCPoint(kRowWidth / 2, kRowHeight / 2));
    content->addChild(label, 1, 2);
    return content;
}

void showIndex(engine::CCNode* content, unsigned int index) {
    static_cast<engine::CCLabelTTF*>(content->getChildByTag(2))->setString(("row " + std::to_string(index)).c_str());
}

class Row : public CCTableViewItem {
public:
    explicit Row(engine::CCTexture2D* white) {
        m_pContent = rowContent(white);
        addChild(m_pContent);
    }
    void updateItem(CCTableViewExt* table, unsigned int index) override {
        CCTableViewItem::updateItem(table, index);
        showIndex(m_pContent, index);
    }

private:
    engine::CCNode* m_pContent;
};

class Rows : public CCTableViewExtDelegate {
public:
    explicit Rows(engine::CCTexture2D* white) : m_white(white) {}
    CCTableViewItem* createTableViewItem(CCTableViewExt*, unsigned int) override {
        Row* row = new Row(m_white);
        row->autorelease();
        return row;
    }

private:
    engine::CCTexture2D* m_white;
};

__attribute__((noinline)) void listFrame(engine::CCDirector* director) {
    director->mainLoop();
    glFinish();
}

__attribute__((noinline)) void plainFrame(engine::CCDirector* director) {
    director->mainLoop();
    glFinish();
}

void BM_ListFrame(benchmark::State& state) {
    testsupport::TestApplication application;
    engine::CCDirector* director = testsupport::directorWithLaunchView();
    engine::CCTexture2D* white = director ? whiteTexture(16, "bench-list-white") : nullptr;
    if (!white) return state.SkipWithError("no GL context");
    const unsigned int rows = unsigned(state.range(0));
    engine::CCScene* scene = engine::CCScene::create();
    Rows maker(white);
    CCTableViewExt* table = CCTableViewExt::create();
    table->setViewSize(engine::CCSize(kRowWidth, kViewHeight));
    table->setPosition(engine::CCPoint(20, 80));
    table->m_tCellSize = engine::CCSize(kRowWidth, kRowHeight);
    table->m_uRowCount = rows;
    table->m_pExtDelegate = &maker;
    table->reloadData();
    scene->addChild(table);
    // The same rows the list shows, top down from the view's top, on a plain node.
    engine::CCNode* plain = engine::CCNode::create();
    plain->setPosition(engine::CCPoint(20, 80));
    const unsigned int shown = std::min(rows, unsigned(kViewHeight / kRowHeight));
    for (unsigned int i = 0; i < shown; ++i) {
        engine::CCNode* content = rowContent(white);
        content->setPosition(engine::CCPoint(0, kViewHeight - kRowHeight * float(i + 1)));
        showIndex(content, i);
        plain->addChild(content);
    }
    scene->addChild(plain);
    director->runWithScene(scene);
    // The first frames make the labels' textures and compile: not part of a frame.
    for (int i = 0; i < 3; ++i) {
        plain->setVisible(i % 2 == 0);
        table->setVisible(i % 2 != 0);
        director->mainLoop();
    }
    bench::runPaired(
        state,
        [&] {
            plain->setVisible(false);
            table->setVisible(true);
            listFrame(director);
        },
        [&] {
            table->setVisible(false);
            plain->setVisible(true);
            plainFrame(director);
        });
    state.counters["rows"] = rows;
    director->end();
    director->mainLoop();
}

}  // namespace

BENCHMARK(BM_ListFrame)->ArgName("rows")->Arg(5)->Arg(205)->UseManualTime()->Unit(benchmark::kMillisecond);
