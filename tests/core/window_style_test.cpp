#include "core/window_style.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>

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

const QString kScoreLine =
    "  Lake of the Woods Consolidated Bears 0 at Saint Bartholomew Academy of the Northshore 0  ";

// How the label shows its text at a width: in its own type, smaller, or at
// the smallest readable size with its end cut.
enum class Shown { Own, Smaller, Cut };

struct WidthCase {
    int width;
    Shown shown;
};

TEST(FittingLabel, ShowsItsWholeTextInTheLargestTypeItsRoomAllows)
{
    QWidget window;
    ui::FittingLabel* label = ui::fittingLabel(&window, kScoreLine, 25.8, ui::kWhite);
    ui::paint(label, ui::kRed, ui::kWhite);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    QLabel twin(kScoreLine);
    twin.setFont(label->font());
    twin.setFrameStyle(QFrame::Box | QFrame::Plain);
    twin.setAlignment(Qt::AlignCenter);
    EXPECT_EQ(label->sizeHint(), twin.sizeHint()) << "it asks for its text's width";
    EXPECT_LT(label->minimumSizeHint().width(), 10) << "and may be made narrower";

    const int whole = label->sizeHint().width();
    // Wider than its text, just as wide, narrower, much narrower, too narrow
    // for any readable type, then as wide as its text again.
    const WidthCase cases[] = {{whole + 200, Shown::Own}, {whole, Shown::Own}, {whole - 1, Shown::Smaller},
        {whole / 2, Shown::Smaller}, {120, Shown::Cut}, {whole, Shown::Own}};
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.width);
        label->resize(c.width, label->sizeHint().height());
        const QFont font = label->shownFont();
        const int room = label->contentsRect().width();
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.family(), label->font().family());
        switch (c.shown) {
        case Shown::Own:
            EXPECT_DOUBLE_EQ(font.pointSizeF(), 25.8);
            EXPECT_EQ(label->shownText(), kScoreLine);
            break;
        case Shown::Smaller: {
            EXPECT_LT(font.pointSizeF(), 25.8);
            EXPECT_EQ(label->shownText(), kScoreLine);
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 1);
            EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(kScoreLine), room) << "no larger type would fit";
            break;
        }
        case Shown::Cut:
            EXPECT_DOUBLE_EQ(font.pointSizeF(), 8);
            EXPECT_TRUE(label->shownText().endsWith(QChar(0x2026))) << label->shownText().toStdString();
            break;
        }
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(label->shownText()), room);

        // Drawn in its own colours and frame, whatever the type.
        const QImage drawn = label->grab().toImage();
        int textPixels = 0;
        for (int y = 1; y < drawn.height() - 1; ++y)
            for (int x = 1; x < drawn.width() - 1; ++x)
                textPixels += drawn.pixelColor(x, y).green() > 128; // white text on red
        EXPECT_GT(textPixels, 0);
        EXPECT_EQ(drawn.pixelColor(drawn.width() - 3, 3), ui::kRed) << "the background";
        EXPECT_EQ(drawn.pixelColor(0, drawn.height() / 2), ui::kWhite) << "the frame";
    }
}

} // namespace
} // namespace tf
