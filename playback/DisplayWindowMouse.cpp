// Moving and resizing a display window with the mouse in the editor.

#include "playback/CommonPlayWindow.h"
#include "playback/CoverWindows.h"
#include "playback/MainPlayBKLabel.h"

#include "model/ScheduleRecords.h"
#include "platform/OutputWindows.h"

#include <QMouseEvent>

namespace {

constexpr int kMinimumSide = 50;

} // namespace

// Region numbers go clockwise from the top edge: 1 top, 2 top-right, 3 right, 4 bottom-right, 5
// bottom, 6 bottom-left, 7 left, 8 top-left; 0 also falls to the default.
Qt::CursorShape MainPlayBKLabel::regionCursor(int region)
{
    switch (region) {
    case 1:
    case 5:
        return Qt::SizeVerCursor;
    case 3:
    case 7:
        return Qt::SizeHorCursor;
    case 2:
    case 6:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeFDiagCursor; // 4 and 8
    }
}

// Returns 0 for a point outside the window or deeper than margin from every edge. Example: size
// 100x100, margin 10, point (5,50) lies in the left strip but not the top or bottom one, so 7.
int MainPlayBKLabel::regionAt(const QPoint &point, const QSize &size, int margin)
{
    const QRect whole(QPoint(0, 0), size);
    if (!whole.contains(point) || whole.adjusted(margin, margin, -margin, -margin).contains(point))
        return 0;
    const int x = point.x();
    const int y = point.y();
    const int w = size.width();
    const int h = size.height();
    if (y <= margin)
        return x <= margin ? 8 : (x < w - margin ? 1 : 2);
    if (y < h - margin)
        return x <= margin ? 7 : 3;
    return x <= margin ? 6 : (x < w - margin ? 5 : 4);
}

// Begins a drag only with the left button while not playing or locked. Each area's geometry is
// stored now so that a resize scales it from this start, not from step to step.
void MainPlayBKLabel::mousePressEvent(QMouseEvent *event)
{
    if (playing || locked || event->button() != Qt::LeftButton)
        return;
    pressed = true;
    pressPoint = event->pos();
    pressGlobalPoint = event->globalPos();
    geometryAtPress = geometry();
    horizontalScale = 1.0f;
    verticalScale = 1.0f;
    for (CommonPlayWindow *area : qAsConst(playWindows)) {
        area->selected = false;
        area->geometryAtPress = area->geometry();
        area->update();
    }
    widthAtPress = width();
    heightAtPress = height();
}

void MainPlayBKLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (playing || locked || !pressed)
        return;
    const bool leftHeld = event->buttons() & Qt::LeftButton;

    // The region is chosen once per drag, at its first move; until the button is held this only
    // sets the cursor.
    if (resizeRegion == 0 && !moving) {
        const int region = regionAt(event->pos(), size(), edgeMargin);
        if (region != 0) {
            setCursor(MainPlayBKLabel::regionCursor(region));
            if (!leftHeld)
                return;
            resizeRegion = region;
        } else {
            setCursor(Qt::PointingHandCursor);
            if (!leftHeld)
                return;
            moving = true;
        }
        OutputWindows::leaveFullScreen(this); // the manager moves no full-screen window
    }

    // The grab offset is kept: the window's top-left is the mouse minus where it was pressed
    // inside the window. Cover windows are top-level, so they are placed again by hand.
    if (moving) {
        // Held where the mouse puts it, also past the screen's edges.
        OutputWindows::hold(this, QRect(event->globalPos() - pressPoint, size()));
        CoverWindows::place(*this);
        return;
    }

    // Resize by the dragged edge or corner; a side that would fall below the
    // minimum is set to it alone and nothing else changes in that step.
    const QPoint cursor = event->globalPos();
    // Offsets are taken from the press point, against the size at press, so each step sets the
    // size anew instead of adding to the last step. Example: height 200 at press, top edge dragged
    // down 40 gives height 160 with its top at the cursor.
    const int dx = cursor.x() - pressGlobalPoint.x();
    const int dy = cursor.y() - pressGlobalPoint.y();
    const int w0 = widthAtPress;
    const int h0 = heightAtPress;
    switch (resizeRegion) {
    case 1:
        // Below the minimum, only the height becomes 50 and the top stays where it was.
        if (h0 - dy < kMinimumSide)
            resize(width(), kMinimumSide);
        else
            setGeometry(x(), cursor.y(), width(), h0 - dy);
        break;
    case 2:
        if (w0 + dx < kMinimumSide)
            resize(kMinimumSide, height());
        else if (h0 - dy < kMinimumSide)
            resize(width(), kMinimumSide);
        else
            setGeometry(x(), cursor.y(), w0 + dx, h0 - dy);
        break;
    case 3:
        // A right or bottom edge moves no corner, so a plain clamp is enough.
        resize(qMax(w0 + dx, kMinimumSide), height());
        break;
    case 4:
        if (w0 + dx < kMinimumSide)
            resize(kMinimumSide, height());
        else if (h0 + dy < kMinimumSide)
            resize(width(), kMinimumSide);
        else
            resize(w0 + dx, h0 + dy);
        break;
    case 5:
        resize(width(), qMax(h0 + dy, kMinimumSide));
        break;
    case 6:
        if (w0 - dx < kMinimumSide)
            resize(kMinimumSide, height());
        else if (h0 + dy < kMinimumSide)
            resize(width(), kMinimumSide);
        else
            setGeometry(cursor.x(), y(), w0 - dx, h0 + dy);
        break;
    case 7:
        if (w0 - dx < kMinimumSide)
            resize(kMinimumSide, height());
        else
            setGeometry(cursor.x(), y(), w0 - dx, height());
        break;
    case 8:
        if (w0 - dx < kMinimumSide)
            resize(kMinimumSide, height());
        else if (h0 - dy < kMinimumSide)
            resize(width(), kMinimumSide);
        else
            setGeometry(cursor.x(), cursor.y(), w0 - dx, h0 - dy);
        break;
    default:
        return;
    }
    OutputWindows::hold(this, geometry());

    // Guards the divisions below against a zero size at press.
    if (widthAtPress <= 0 || heightAtPress <= 0)
        return;
    // Areas keep their share of the window. Example: width 400 to 600 gives 1.5, so an area at x
    // 100, width 200 goes to x 150, width 300; int() truncates.
    horizontalScale = float(width()) / float(widthAtPress);
    verticalScale = float(height()) / float(heightAtPress);
    for (CommonPlayWindow *area : qAsConst(playWindows)) {
        const QRect &g = area->geometryAtPress;
        area->setGeometry(int(g.x() * horizontalScale), int(g.y() * verticalScale), int(g.width() * horizontalScale),
                          int(g.height() * verticalScale));
        area->relayoutChildren(); // each area rescales its own current picture
    }
    CoverWindows::place(*this);
}

// Ends any drag and writes each area's scaled geometry back to its record, skipping areas that
// have none, so the records hold what the mouse made.
void MainPlayBKLabel::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
    moving = false;
    resizeRegion = 0;
    setCursor(Qt::PointingHandCursor);
    OutputWindows::place(this, geometry()); // full screen again when it covers a screen
    emit sigDisplayWindowGeometryChanged(name, QRect(x(), y(), width(), height()));
    for (CommonPlayWindow *area : qAsConst(playWindows)) {
        CommonWinObject *record = area->winObject;
        if (!record)
            continue;
        record->x = area->x();
        record->y = area->y();
        record->width = area->width();
        record->height = area->height();
        emit sigCommonWinGeometryChanged(record);
    }
}
