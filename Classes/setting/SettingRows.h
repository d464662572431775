#pragma once

#include <vector>

struct SettingCfg;

// The rows of the settings table for this edition and package source.
const std::vector<SettingCfg*>& settingRows();
// The row at an index; null outside the list.
const SettingCfg* settingRowAt(unsigned index);
