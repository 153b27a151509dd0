#pragma once

#include <QAbstractItemView>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QTransform>
#include <QWidget>

#include "core/named_text.h"
#include "support/fitted_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tf::test {

// A run of text as a widget draws it: its letters, the box it takes in the
// widget and the type it is drawn in.
struct DrawnText {
    QString text;
    QRectF box;
    QFont font;
};

namespace detail {

// A paint engine that draws nothing and keeps every run of text it is
// given, placed by the painter's transform.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.push_back({item.text(), transform_.mapRect(box), item.font()});
    }

    std::vector<DrawnText> texts;

private:
    QTransform transform_;
};

// A device of a widget's size and resolution that paints on the recorder.
class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(const QWidget* widget) : widget_(widget) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return widget_->width();
        case PdmHeight: return widget_->height();
        case PdmDpiX: return widget_->logicalDpiX();
        case PdmDpiY: return widget_->logicalDpiY();
        case PdmPhysicalDpiX: return widget_->physicalDpiX();
        case PdmPhysicalDpiY: return widget_->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmWidthMM: return widget_->widthMM();
        case PdmHeightMM: return widget_->heightMM();
        case PdmDepth: return 32;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    const QWidget* widget_;
};

} // namespace detail

// Every run of text the widget draws when painted, in its own coordinates.
inline std::vector<DrawnText> drawnTexts(QWidget* widget)
{
    detail::TextRecordingDevice device(widget);
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.engine.texts;
}

// What shows of a widget, in its own coordinates: its rectangle, less what
// its parents cut off, give or take half a pixel of rounding.
inline QRectF shownPart(const QWidget* widget)
{
    QRectF shown = widget->rect();
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget())
        shown &= QRectF(widget->mapFrom(w->parentWidget(), QPoint(0, 0)), w->parentWidget()->size());
    return shown.adjusted(-0.5, -0.5, 0.5, 0.5);
}

// The last line a widget draws where it is cut through at the bottom: the
// line reaches below what shows of the widget, which shows its upper part
// only. Empty when the last line shows whole.
inline std::string lastLineCutThrough(QWidget* widget)
{
    const std::vector<DrawnText> runs = drawnTexts(widget);
    if (runs.empty())
        return "";
    const DrawnText& last = *std::max_element(runs.begin(), runs.end(),
        [](const DrawnText& a, const DrawnText& b) { return a.box.bottom() < b.box.bottom(); });
    const double foot = shownPart(widget).bottom();
    if (last.box.bottom() <= foot)
        return "";
    return "\"" + last.text.toStdString() + "\" reaches " + std::to_string(last.box.bottom()) + ", the "
        + widget->objectName().toStdString() + " shows to " + std::to_string(foot);
}

// A widget's line of text as drawn: its runs joined (a blank between two
// lines of wrapped words), and the type of the first. Each run must lie
// within the widget's contents, give or take half a pixel of rounding, and
// its last line must not be cut through at the bottom.
struct DrawnLine {
    QString text;
    QFont font;
};
inline DrawnLine drawnLine(QWidget* widget)
{
    const std::vector<DrawnText> runs = drawnTexts(widget);
    DrawnLine line;
    if (runs.empty()) {
        ADD_FAILURE() << widget->objectName().toStdString() << " draws no text";
        return line;
    }
    const QRectF room = QRectF(widget->contentsRect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const DrawnText& run = runs[i];
        // Words wrapped onto the next line were parted by a blank.
        if (i > 0 && run.box.top() >= runs[i - 1].box.bottom() - 1 && !line.text.endsWith(' '))
            line.text += ' ';
        line.text += run.text;
        EXPECT_GE(run.box.left(), room.left()) << run.text.toStdString();
        EXPECT_LE(run.box.right(), room.right()) << run.text.toStdString();
    }
    EXPECT_EQ(lastLineCutThrough(widget), "");
    line.font = runs.front().font;
    return line;
}

// The runs a widget draws that do not show: past what its parents leave of
// it, or past the screen's free area; empty when every run shows.
inline std::string textOffTheScreen(QWidget* widget)
{
    const QRectF shown = shownPart(widget);
    QRectF screen = widget->screen()->availableGeometry();
    screen.adjust(-0.5, -0.5, 0.5, 0.5);
    std::string off;
    for (const DrawnText& run : drawnTexts(widget)) {
        const QRectF onScreen = run.box.translated(widget->mapToGlobal(QPointF(0, 0)));
        if (!shown.contains(run.box) || !screen.contains(onScreen))
            off += "\"" + run.text.toStdString() + "\" at " + std::to_string(onScreen.x()) + ", "
                + std::to_string(onScreen.width()) + " wide; ";
    }
    return off;
}

// A list's entry as the list draws it in its row: the entry's text, the
// runs drawn in the row joined, and the type of the first.
struct DrawnRow {
    QString entry;
    QString text;
    QFont font;
};

// The rows a list shows whole, as it draws them. The list must not scroll
// sideways, nor show a bar to scroll so; and each row must draw its entry
// within the list, with the parts `marking` marks as names whole or cut to
// a head of one letter at the least and "…", every other part whole (a
// roster line's number, grade and position).
inline std::vector<DrawnRow> drawnRows(QAbstractItemView* list, const std::function<NamedText(const std::string&)>& marking)
{
    const std::string name = list->objectName().toStdString();
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << name << " shows a bar to scroll sideways";
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << name << " scrolls sideways";
    const std::vector<DrawnText> runs = drawnTexts(list);
    const QRect viewport = list->viewport()->geometry();
    const QRectF room = QRectF(viewport).adjusted(-0.5, -0.5, 0.5, 0.5);
    std::vector<DrawnRow> rows;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex index = list->model()->index(r, 0);
        const QRect row = list->visualRect(index).translated(viewport.topLeft());
        if (row.top() < viewport.top() || row.bottom() > viewport.bottom())
            continue;
        DrawnRow drawn{index.data().toString(), QString(), list->font()};
        for (const DrawnText& run : runs) {
            if (!row.contains(QPoint(static_cast<int>(run.box.center().x()), static_cast<int>(run.box.center().y()))))
                continue;
            if (drawn.text.isEmpty())
                drawn.font = run.font;
            drawn.text += run.text;
            EXPECT_GE(run.box.left(), room.left()) << name << ": " << run.text.toStdString();
            EXPECT_LE(run.box.right(), room.right()) << name << ": " << run.text.toStdString();
        }
        const NamedText line = marking(drawn.entry.toStdString());
        EXPECT_TRUE(keepsWordsAndShortensNames(drawn.text.toStdString(), line))
            << name << " draws \"" << drawn.entry.toStdString() << "\" as \"" << drawn.text.toStdString() << "\"";
        rows.push_back(drawn);
    }
    return rows;
}

} // namespace tf::test
