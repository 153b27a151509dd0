#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace tf {

// The pointer over a penalty window as its hints take it: over one of its
// hover areas, over its bare surface (where no control lies; drawn panels
// and layout boxes let the pointer through to what lies behind), or over a
// control, which keeps the movement to itself.
class PointerAreas : public QObject {
    Q_OBJECT
public:
    // Watches the window and every widget it holds at the time of the call.
    PointerAreas(QWidget* window, QList<QWidget*> hoverAreas);

signals:
    void overArea(QWidget* area);
    void overBareSurface();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QList<QWidget*> areas_;
};

// An invisible hover area, laid out like any box.
QWidget* hoverArea(QWidget* parent, const char* name);

} // namespace tf
