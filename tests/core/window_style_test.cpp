#include "core/window_style.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace tf {
namespace {

// Each face the windows are designed in is drawn in the face of this machine
// that stands for it: a missing font package shows here, not as windows in
// whatever face the machine falls back on.
TEST(WindowFaces, EachDesignFaceIsDrawnInAFaceOfThisMachine)
{
    const struct {
        const char* design;
        const char* drawn;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"New Boston", "Liberation Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        const QFont font = ui::font(c.design, 9.6, true);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.drawn);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.6);
        EXPECT_TRUE(font.bold());
    }
}

} // namespace
} // namespace tf
