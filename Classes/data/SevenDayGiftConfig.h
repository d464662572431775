#ifndef CLASSES_DATA_SEVENDAYGIFTCONFIG_H
#define CLASSES_DATA_SEVENDAYGIFTCONFIG_H

#include <memory>
#include <string>
#include <vector>

// The gift of one day.
struct SevenDayGiftCfg {
    int id = 0;
    std::string speech;
    int type = 0;
    int value = 0;
    std::string icon_index;
    std::string icon;
    std::string summary;
};

// "zconfig/seven_awad_info.xml", rows in file order.
class SevenDayGiftConfig {
public:
    static SevenDayGiftConfig* getInstance();
    virtual ~SevenDayGiftConfig() = default;

    int load(const std::string& path);
    // The first row in file order with that id.
    SevenDayGiftCfg* getSevenDayGiftCfg(int id) const;

private:
    SevenDayGiftConfig();

    std::vector<std::unique_ptr<SevenDayGiftCfg>> rows_;
};

#endif
