#ifndef CLASSES_DATA_STARTUPTABLELOADER_H
#define CLASSES_DATA_STARTUPTABLELOADER_H

#include <string>
#include <vector>

#include "CCScheduler.h"

// Reads the start-up list of ConfigDataManager one file per frame while the loading scene draws
// its progress; after the last file it finishes the loading and calls the scene back.
class StartupTableLoader : public engine::CCObject {
public:
    static StartupTableLoader* create();

    // Schedules the per-frame step; the callback receives this loader once every file was read.
    void start(engine::CCScheduler* scheduler, engine::CCObject* target, engine::SEL_CallFuncO onFinished);
    void step(float dt);

    unsigned getPosition() const { return position_; }
    unsigned getTotal() const { return static_cast<unsigned>(files_.size()); }
    // Files read, as a whole percentage of the list.
    int getPercent() const;

private:
    StartupTableLoader();

    std::vector<std::string> files_;
    unsigned position_;
    engine::CCScheduler* scheduler_;
    engine::CCObject* target_;
    engine::SEL_CallFuncO onFinished_;
};

#endif
