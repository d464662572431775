#ifndef CLASSES_DATA_DROPINFODATA_H
#define CLASSES_DATA_DROPINFODATA_H

#include <string>

#include "cocoa/CCDictionary.h"

// The drop table, read once per process unless a reload is forced.
class DropInfoData : public engine::CCObject {
public:
    class DropData : public engine::CCObject {
    public:
        static DropData* create();

        std::string name;
        std::string icon;
        int type_1 = 0;
        int value_1 = 0;
    };

    static DropInfoData* getInstance();

    DropInfoData();
    ~DropInfoData() override;

    // Reads "zconfig/drop_info.xml" when not loaded yet or when forced.
    void load(bool force);
    DropData* getDropData(int id) const;
    bool isLoaded() const { return loaded_; }

private:
    bool loaded_;
    engine::CCDictionary* drops_;
};

#endif
