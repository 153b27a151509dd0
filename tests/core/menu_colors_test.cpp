/*
 * Tests the menu colours: the number text a colour is kept as, the rule that the back and text
 * colours differ, and the file the pair is saved in.
 */
#include "core/menu_colors.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(MenuColors, ColourNumbersAreRedPlus256GreenPlus65536Blue)
{
    // The number is red + 256 * green + 65536 * blue, so 1, 2, 3 gives 1 + 512 + 196608 = 197121.
    // Text that is empty, has letters, is negative or passes 16777215 reads as no colour.
    struct Case {
        Rgb color;
        const char* text;
    } cases[] = {
        {{0, 0, 0}, "0"}, {{255, 0, 0}, "255"}, {{0, 255, 0}, "65280"}, {{0, 0, 255}, "16711680"},
        {{192, 192, 255}, "16761024"}, {{255, 255, 255}, "16777215"}, {{1, 2, 3}, "197121"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colorNumberText(c.color.red, c.color.green, c.color.blue), c.text);
        EXPECT_EQ(colorOfNumberText(c.text), c.color) << c.text;
    }
    for (const char* notAColor : {"", "abc", "12a", "-1", "16777216", "999999999999"})
        EXPECT_EQ(colorOfNumberText(notAColor), std::nullopt) << notAColor;
}

TEST(MenuColors, AColourEqualToTheOtherRoleIsRefused)
{
    // A choice equal to the other role's colour is refused and leaves the old text, so the text
    // colour stays empty and the back colour stays 0.
    MenuColors colors;
    EXPECT_TRUE(chooseMenuBackColor(colors, {0, 0, 0})) << "any colour at a first start";
    EXPECT_EQ(colors.MenuBackColor, "0");
    EXPECT_FALSE(chooseMenuTextColor(colors, {0, 0, 0}));
    EXPECT_EQ(colors.MenuTextColor, "");
    EXPECT_TRUE(chooseMenuTextColor(colors, {255, 255, 0}));
    EXPECT_EQ(colors.MenuTextColor, "65535");
    EXPECT_FALSE(chooseMenuBackColor(colors, {255, 255, 0}));
    EXPECT_EQ(colors.MenuBackColor, "0");
}

TEST(MenuColors, SavedAsTwoTextsAnUnchosenOneEmpty)
{
    test::TempFolder work;
    DataStore store = work.store();
    store.folder().makeTree();
    MenuColors colors;
    chooseMenuBackColor(colors, {255, 0, 0});
    ASSERT_TRUE(SaveColors(store, colors));
    // The back colour and the unchosen text colour are written as two quoted lines, the second
    // empty, and read back as they were.
    EXPECT_EQ(work.read("app.path TF02/Game/TFColors.dat"), test::quotedLines({"255", ""}));

    MenuColors read;
    LoadColors(store, read);
    EXPECT_EQ(read.MenuBackColor, "255");
    EXPECT_EQ(read.MenuTextColor, "");
}

} // namespace
} // namespace tf
