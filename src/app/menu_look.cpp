#include "app/menu_look.h"

#include "app/main_window.h"
#include "core/window_style.h"

#include <QFrame>
#include <QLabel>

namespace tf {

void paintBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A palette and a plain white frame rather than a style sheet: a style sheet
// sends every button and label inside the panel through style-sheet rules
// each time it is measured or drawn, a good part of the menu's first showing.
void paintPanel(QFrame* panel, const QColor& background)
{
    paintBackground(panel, background);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(palette);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(3);
}

static QList<QFrame*> panelsOf(frmMain& m)
{
    return {m.fraPregame, m.fraDuringPeriods, m.fraPrintouts, m.fraBetweenPeriods, m.fraDisplays,
        m.fraAnnouncing};
}

static QLabel* captionOf(QFrame* panel) { return panel->findChild<QLabel*>(panel->objectName() + "Caption"); }

void applyMenuBackColor(frmMain& m, const QColor& color)
{
    for (QFrame* panel : panelsOf(m))
        paintPanel(panel, color);
    for (QWidget* w : {static_cast<QWidget*>(m.Label1), static_cast<QWidget*>(m.lblMenuColors),
             static_cast<QWidget*>(m.lblMin), static_cast<QWidget*>(m.lblPeriod)})
        paintBackground(w, color);
    if (auto* shape = m.findChild<QFrame*>("Shape4"))
        paintBackground(shape, color);
}

void applyMenuTextColor(frmMain& m, const QColor& color)
{
    for (QFrame* panel : panelsOf(m))
        if (QLabel* caption = captionOf(panel))
            ui::paintText(caption, color);
    for (QWidget* w : {static_cast<QWidget*>(m.Label1), static_cast<QWidget*>(m.lblMenuColors),
             static_cast<QWidget*>(m.lblMin), static_cast<QWidget*>(m.lblPeriod)})
        ui::paintText(w, color);
}

} // namespace tf
