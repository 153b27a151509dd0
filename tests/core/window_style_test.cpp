#include "core/window_style.h"
#include "support/drawn_focus.h"
#include "support/drawn_text.h"
#include "support/window_manager.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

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

// The button that holds the keyboard, and it alone, is seen marked so on
// every window colour the program's buttons stand on, a black window too,
// a button of the window's own colour among them.
TEST(ColouredButtons, TheButtonWithTheKeyboardAloneIsSeenMarked)
{
    const QColor backgrounds[] = {ui::kBlack, ui::kRed, ui::kBlue, ui::kYellow, ui::kLightBlue, ui::kWhite};
    for (const QColor& background : backgrounds) {
        SCOPED_TRACE(background.name().toStdString());
        QWidget window;
        ui::paint(&window, background, ui::kWhite);
        auto* row = new QHBoxLayout(&window);
        QPushButton* yellow = ui::button(&window, "cmdOK", "&OK", ui::kYellow, 16.8);
        QPushButton* blue = ui::button(&window, "cmdReturn", "&Return", ui::kLightBlue, 16.8);
        QPushButton* red = ui::button(&window, "cmdCancel", "&Cancel", ui::kLightRed, 16.8);
        for (QPushButton* b : {yellow, blue, red})
            row->addWidget(b);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(test::waitUntil([&] { return window.isActiveWindow(); }, "the window active"));
        for (QPushButton* focused : {yellow, blue, red}) {
            focused->setFocus();
            ASSERT_TRUE(focused->hasFocus());
            EXPECT_EQ(test::drawnWithTheKeyboard(test::pictureOf(&window), {yellow, blue, red}),
                std::vector<std::string>{focused->objectName().toStdString()});
        }
    }
}

// An option button's or a push button's caption fits as a label's text
// does, the words around its name kept whole, and the control may be made
// narrower than its caption.
TEST(FittingButtons, ShowTheirCaptionsInTheRoomTheyHave)
{
    QWidget window;
    auto* option = new ui::FittingOption(&window);
    option->setFont(ui::timesFont(25.8, true, true));
    option->setNamedText({{"(H) "}, {"Saint Bartholomew Academy of the Northshore", true}});
    ui::FittingButton* button = ui::fittingButton(&window, "cmdeditplayer1", QString(), ui::kLightRed);
    button->setNamedText({{"Edit "}, {"Wexford-Abernathy Kensington Hollow Memorial Regional", true}, {"'s Penalty"}});
    struct Control {
        QAbstractButton* control;
        std::function<ui::FittedLine()> shown;
        QString before, name, after; // the caption's words and name, as patterns
    };
    const Control controls[] = {
        {option, [option] { return option->shown(); }, "\\(H\\) ", "Saint Bartholomew Academy of the Northshore", ""},
        {button, [button] { return button->shown(); }, "Edit ", "Wexford-Abernathy Kensington Hollow Memorial Regional",
            "'s Penalty"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.control->text().toStdString());
        const double own = c.control->font().pointSizeF();
        EXPECT_LT(c.control->minimumSizeHint().width(), 40);
        const int whole = c.control->sizeHint().width();
        struct Case {
            int width;
            QString name;
            bool ownType;
        };
        const Case cases[] = {{whole, c.name, true}, {whole * 4 / 5, c.name, false},
            {150, c.name.left(1) + "[^" + kCut + "]*" + kCut, false}};
        for (const Case& w : cases) {
            SCOPED_TRACE(w.width);
            c.control->resize(w.width, c.control->sizeHint().height());
            const test::DrawnLine shown = test::drawnLine(c.control);
            const QString pattern = c.before + w.name + c.after;
            EXPECT_TRUE(
                QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(shown.text).hasMatch())
                << shown.text.toStdString();
            EXPECT_EQ(shown.font.pointSizeF() == own, w.ownType) << shown.font.pointSizeF();
            EXPECT_EQ(shown.text, c.shown().text);
        }
    }
}

// A label of wrapped words keeps the height of its lines, whatever its
// text: a long one is drawn smaller, and past the smallest type its names
// are shortened; its last line is never cut through.
TEST(FittingLabel, KeepsAWrappedTextToItsLines)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    ui::FittingLabel* label = ui::wrappedNameLabel(&window, "Label1", 19.8, ui::kWhite, 3);
    layout->addWidget(label);
    window.setFixedWidth(430);
    const std::string name = "Saint Bartholomew Academy of the Northshore and the Consolidated Schools";
    struct Case {
        const char* what;
        std::string visiting;
        double largest; // the type it may be drawn in, at the most
        bool shortened;
    };
    const Case cases[] = {
        {"a short name", "Elk Bay", 19.8, false},
        {"a long name", name, 19.7, false},
        {"a name too long for any readable type", name + " " + name + " " + name + " " + name + " " + name + " " + name,
            8, true},
    };
    int height = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        label->setNamedText(
            {{"First, select and 'Enter' the penalty on "}, {c.visiting, true}, {"  (Set as Default)"}});
        window.adjustSize();
        if (height == 0)
            height = window.height();
        EXPECT_EQ(window.height(), height) << "the window keeps its size";
        const test::DrawnLine shown = test::drawnLine(label);
        EXPECT_LE(shown.font.pointSizeF(), c.largest);
        EXPECT_EQ(shown.text.contains(kCut), c.shortened) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.endsWith("(Set as Default)")) << "the words after the name kept whole";
    }
}

} // namespace
} // namespace tf
