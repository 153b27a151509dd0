#include "core/window_style.h"
#include "support/drawn_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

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
const QString kCut(QChar(0x2026));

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
        const test::DrawnLine shown = test::drawnLine(label);
        const int room = label->contentsRect().width();
        EXPECT_EQ(shown.text, label->shown().text);
        switch (c.shown) {
        case Shown::Own:
            EXPECT_DOUBLE_EQ(shown.font.pointSizeF(), 25.8);
            EXPECT_EQ(shown.text, kScoreLine);
            break;
        case Shown::Smaller: {
            EXPECT_LT(shown.font.pointSizeF(), 25.8);
            EXPECT_EQ(shown.text, kScoreLine);
            QFont larger = shown.font;
            larger.setPointSizeF(shown.font.pointSizeF() + 1);
            EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(kScoreLine), room) << "no larger type would fit";
            break;
        }
        case Shown::Cut:
            EXPECT_DOUBLE_EQ(shown.font.pointSizeF(), 8);
            EXPECT_TRUE(shown.text.endsWith(kCut)) << shown.text.toStdString();
            break;
        }

        // Drawn in its own colours and frame, whatever the type.
        const QImage image = label->grab().toImage();
        int textPixels = 0;
        for (int y = 1; y < image.height() - 1; ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                textPixels += image.pixelColor(x, y).green() > 128; // white text on red
        EXPECT_GT(textPixels, 0);
        EXPECT_EQ(image.pixelColor(image.width() - 3, 3), ui::kRed) << "the background";
        EXPECT_EQ(image.pixelColor(0, image.height() / 2), ui::kWhite) << "the frame";
    }
}

// A line of words and names too long for the smallest type: the longest
// names give way first, the words between them stay whole; when not even
// the words fit, the line is cut at its end.
TEST(FittingLabel, ShortensTheNamesOfALineTooLongAndKeepsItsOtherWordsWhole)
{
    const std::string longName = "Saint Bartholomew Academy of the Northshore and the Consolidated Schools";
    QWidget window;
    ui::FittingLabel* label = ui::fittingLabel(&window, QString(), 25.8, ui::kWhite);
    struct Case {
        const char* what;
        std::string visiting;
        int width;
        QString expected; // a pattern of what is drawn
    };
    const QString rest = QRegularExpression::escape(" 12 at ");
    const QString cut = "[^" + kCut + "]+" + kCut;
    const Case cases[] = {
        {"both names long", longName, 300, "  Saint" + cut + rest + "Saint" + cut + " 3  "},
        {"a short name stays whole", "Elk Bay", 300, "  Elk Bay" + rest + "Saint" + cut + " 3  "},
        {"no room for the words", longName, 40, "  Sai[^" + kCut + "]*" + kCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        label->setNamedText({{"  "}, {c.visiting, true}, {" 12 at "}, {longName, true}, {" 3  "}});
        EXPECT_EQ(label->text().toStdString(), "  " + c.visiting + " 12 at " + longName + " 3  ");
        label->resize(c.width, label->sizeHint().height());
        const test::DrawnLine shown = test::drawnLine(label);
        EXPECT_DOUBLE_EQ(shown.font.pointSizeF(), 8);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(c.expected)).match(shown.text).hasMatch())
            << shown.text.toStdString();
    }

    // A text set as a whole has no names to shorten.
    label->setText(QString::fromStdString("  " + longName + " 12 at " + longName + " 3  "));
    EXPECT_TRUE(test::drawnLine(label).text.endsWith(kCut));
}

// A name is never cut to nothing: its first letter and "..." at the least
// stand for it, and where not even that fits the line is cut at its end.
TEST(FittingLabel, NeverCutsANameToNothing)
{
    const std::string name = "Saint Bartholomew Academy of the Northshore and the Consolidated Schools";
    QWidget window;
    ui::FittingLabel* label = ui::fittingLabel(&window, QString(), 11, ui::kWhite, false);
    label->setNamedText({{"Goals scored by "}, {name, true}, {" ---->"}});
    const QString text = label->text();
    const QRegularExpression nameCut(
        QRegularExpression::anchoredPattern("Goals scored by (.+)" + kCut + QRegularExpression::escape(" ---->")));
    int namesCut = 0, linesCut = 0;
    for (int width = 40; width <= 200; ++width) {
        SCOPED_TRACE(width);
        label->resize(width, label->sizeHint().height());
        const QString shown = test::drawnLine(label).text;
        ASSERT_TRUE(shown.endsWith(kCut) || shown.endsWith(" ---->")) << shown.toStdString();
        if (const QRegularExpressionMatch cut = nameCut.match(shown); cut.hasMatch()) {
            EXPECT_TRUE(QString::fromStdString(name).startsWith(cut.captured(1))) << shown.toStdString();
            ++namesCut;
        } else {
            EXPECT_TRUE(shown.endsWith(kCut) && text.startsWith(shown.chopped(1))) << shown.toStdString();
            ++linesCut;
        }
    }
    EXPECT_GT(namesCut, 0);
    EXPECT_GT(linesCut, 0);
}

// An option button's caption fits as a label's text does, its side's mark
// kept whole, and the option may be made narrower than its caption.
TEST(FittingOption, ShowsItsCaptionInTheRoomItHas)
{
    QWidget window;
    auto* option = new ui::FittingOption(&window);
    option->setFont(ui::timesFont(25.8, true, true));
    option->setNamedText({{"(H) "}, {"Saint Bartholomew Academy of the Northshore", true}});
    EXPECT_LT(option->minimumSizeHint().width(), 40);
    const int whole = option->sizeHint().width();
    struct Case {
        int width;
        const char* pattern;
        bool ownType;
    };
    const Case cases[] = {
        {whole, "\\(H\\) Saint Bartholomew Academy of the Northshore", true},
        {whole * 2 / 3, "\\(H\\) Saint Bartholomew Academy of the Northshore", false},
        {150, "\\(H\\) S[^…]*…", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        option->resize(c.width, option->sizeHint().height());
        const test::DrawnLine shown = test::drawnLine(option);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(c.pattern)).match(shown.text).hasMatch())
            << shown.text.toStdString();
        EXPECT_EQ(shown.font.pointSizeF() == 25.8, c.ownType) << shown.font.pointSizeF();
        EXPECT_EQ(shown.text, option->shown().text);
    }
}

} // namespace
} // namespace tf
