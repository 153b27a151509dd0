/*
 * Turns red, green and blue into the decimal colour-number text the menu stores, and back again. A
 * chosen colour takes the background or text role only when its text differs from the other role's
 * stored text. The two texts are loaded and saved as the text fields that colorFields lists, in
 * the same order both ways.
 */
#include "core/menu_colors.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

constexpr std::int32_t kLargestColor = 0xFFFFFF;

std::int32_t colorNumber(const Rgb& c) { return c.red + 256 * c.green + 65536 * c.blue; }

std::string colorNumberText(int red, int green, int blue)
{
    return std::to_string(colorNumber(Rgb{red, green, blue}));
}

std::optional<Rgb> colorOfNumberText(const std::string& text)
{
    // At most eight digits: 99999999 still fits an int32, so the loop below cannot overflow before
    // the range check.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    std::int32_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number > kLargestColor)
        return std::nullopt;
    // For 1971210 (10 + 256*20 + 65536*30) the masks give red 10, green 20 and blue 30.
    return Rgb{number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF};
}

static bool choose(std::string& role, const std::string& other, const Rgb& chosen)
{
    std::string number = std::to_string(colorNumber(chosen));
    if (number == other)
        return false;
    role = number;
    return true;
}

bool chooseMenuBackColor(MenuColors& colors, const Rgb& chosen)
{
    return choose(colors.MenuBackColor, colors.MenuTextColor, chosen);
}

bool chooseMenuTextColor(MenuColors& colors, const Rgb& chosen)
{
    return choose(colors.MenuTextColor, colors.MenuBackColor, chosen);
}

static std::vector<Field> colorFields(MenuColors& colors)
{
    return {textField(colors.MenuBackColor), textField(colors.MenuTextColor)};
}

void LoadColors(const DataStore& store, MenuColors& colors)
{
    loadOrCreate(store, paths::MenuColorsFile, colorFields(colors));
}

bool SaveColors(const DataStore& store, const MenuColors& colors)
{
    return saveRecord(store, paths::MenuColorsFile, colors, colorFields);
}

} // namespace tf
