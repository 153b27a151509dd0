#include "app/menu_look.h"

#include "app/main_window.h"
#include "core/window_style.h"

#include <QFrame>
#include <QLabel>

namespace tf {

void paintPanel(QFrame* panel, const QColor& background)
{
    panel->setStyleSheet(QString("QFrame#%1 { background: %2; border: 3px solid white; }")
                             .arg(panel->objectName(), background.name()));
}

static QList<QFrame*> panelsOf(frmMain& m)
{
    return {m.fraPregame, m.fraDuringPeriods, m.fraPrintouts, m.fraBetweenPeriods, m.fraDisplays,
        m.fraAnnouncing};
}

static QLabel* captionOf(QFrame* panel) { return panel->findChild<QLabel*>(panel->objectName() + "Caption"); }

static void paintBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void applyMenuBackColor(frmMain& m, const QColor& color)
{
    for (QFrame* panel : panelsOf(m))
        paintPanel(panel, color);
    for (QWidget* w : {static_cast<QWidget*>(m.Label1), static_cast<QWidget*>(m.lblMenuColors),
             static_cast<QWidget*>(m.lblMin), static_cast<QWidget*>(m.lblPeriod)})
        paintBackground(w, color);
    if (auto* shape = m.findChild<QFrame*>("Shape4"))
        shape->setStyleSheet(QString("QFrame#Shape4 { background: %1; border: 1px solid %1; }").arg(color.name()));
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
