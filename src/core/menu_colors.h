#pragma once

#include "store/data_store.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tf {

// The main menu's colours, each the decimal text of red + 256 * green +
// 65536 * blue (empty until chosen).
struct MenuColors {
    std::string MenuBackColor;
    std::string MenuTextColor;
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

std::int32_t colorNumber(const Rgb& color);
std::string colorNumberText(int red, int green, int blue);
// The colour a stored text names; none when it is no colour number (as the
// empty texts of a first start).
std::optional<Rgb> colorOfNumberText(const std::string& text);

// A chosen colour becomes the menu's background or text colour unless it is
// the other one's colour; false (nothing changed) then.
bool chooseMenuBackColor(MenuColors& colors, const Rgb& chosen);
bool chooseMenuTextColor(MenuColors& colors, const Rgb& chosen);

void LoadColors(const DataStore& store, MenuColors& colors);
bool SaveColors(const DataStore& store, const MenuColors& colors);

} // namespace tf
