/*
 * Keeps the main menu's two colour strings as one record, read through loadOrCreate and saved with
 * the same two-field list.
 */
#include "app/menu_colors.h"

#include "store/data_paths.h"
#include "store/load_or_create.h"

namespace tf {

// Example: 255, 0, 255 gives 255 + 0 + 16711680, the text 16711935.
std::string colorNumberText(int red, int green, int blue)
{
    return std::to_string(red + 256L * green + 65536L * blue);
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
