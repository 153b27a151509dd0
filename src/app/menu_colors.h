#pragma once

#include "store/data_store.h"

#include <string>

namespace tf {

// The main menu's colours, each the decimal text of red + 256 * green +
// 65536 * blue (empty until chosen).
struct MenuColors {
    std::string MenuBackColor;
    std::string MenuTextColor;
};

std::string colorNumberText(int red, int green, int blue);

void LoadColors(const DataStore& store, MenuColors& colors);
bool SaveColors(const DataStore& store, const MenuColors& colors);

} // namespace tf
