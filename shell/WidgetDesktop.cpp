// The tool strip's commands on the display windows themselves: lock them
// against the mouse, hide and show the current one, move it to a back-stage
// screen and back, and watch them all in the monitor window.

#include "base/AppContext.h"
#include "base/Prompts.h"
#include "model/ScheduleRecords.h"
#include "platform/OutputWindows.h"
#include "playback/CommonPlayWindow.h"
#include "playback/CoverWindows.h"
#include "playback/MainPlayBKLabel.h"
#include "shell/Widget.h"
#include "shell/dialogs/ExtendWin.h"
#include "shell/dialogs/MonitorWin.h"
#include "shell/menuButton.h"

#include <QSettings>

// Handles the tool strip's commands on the display windows, where each button's caption doubles as
// its state. Lock applies to every display window, while hide and back-stage act only on the one
// named curDisplayName. Back-stage moves go through placeDisplayWindow, which stores a per-name
// screen origin in m_backStageOrigins and adds it to the record's position, so records keep
// first-screen coordinates. The monitor is rebuilt with one label per display window each time it
// opens.
MonitorWin *Widget::monitorWin() const
{
    return m_monitor;
}

void Widget::slotOverallLock()
{
    // While the caption reads winlock the windows are unlocked, so this press locks them and the
    // caption flips to winunlock for the next press.
    m_displayWindowsLocked = lockButton->caption == tr("winlock");
    lockButton->caption = m_displayWindowsLocked ? tr("winunlock") : tr("winlock");
    for (MainPlayBKLabel *displayWindow : qAsConst(displayWindows))
        displayWindow->locked = m_displayWindowsLocked;
    lockButton->update();
}

void Widget::setHideState(bool hidden)
{
    m_currentHidden = hidden;
    hideButton->caption = hidden ? tr("winshow") : tr("winhide");
    hideButton->update();
}

void Widget::slotWinHide()
{
    // The caption, not the window's own visibility, decides the direction for every window
    // carrying the current name.
    const bool hide = hideButton->caption == tr("winhide");
    for (MainPlayBKLabel *displayWindow : qAsConst(displayWindows)) {
        if (displayWindow->name != curDisplayName)
            continue;
        if (hide) {
            displayWindow->hide();
            CoverWindows::hideAll(*displayWindow);
        } else {
            displayWindow->show();
            CoverWindows::showWhereWanted(*displayWindow);
            // Each area is told to repaint once its window is back.
            for (CommonPlayWindow *area : qAsConst(displayWindow->playWindows))
                area->update();
        }
    }
    setHideState(hide);
}

QPoint Widget::backStageOrigin(const QString &name) const
{
    // A name with no stored origin yields a null QPoint, so the record's place is used unshifted.
    return m_backStageOrigins.value(name);
}

void Widget::placeDisplayWindow(const QString &name, const QPoint &screenOrigin)
{
    const PlayWinObject *record = recordNamed(name);
    if (!record)
        return;
    // A null origin means the first screen; the entry is dropped rather than stored, and
    // backStageOrigin gives the same result either way.
    if (screenOrigin.isNull())
        m_backStageOrigins.remove(name);
    else
        m_backStageOrigins.insert(name, screenOrigin);
    for (MainPlayBKLabel *displayWindow : qAsConst(displayWindows)) {
        if (displayWindow->name != name)
            continue;
        // Only the top-left moves and the size stays; e.g. record (10,20) with the target screen
        // at (1920,0) lands at (1930,20).
        OutputWindows::place(displayWindow, QRect(QPoint(record->x, record->y) + screenOrigin, displayWindow->size()));
        CoverWindows::place(*displayWindow);
    }
}

void Widget::writeBackStageFlag(int value)
{
    QSettings settings(AppContext::settingsFilePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("BackStageFlag"), value);
}

void Widget::slotBackstage()
{
    const QList<ScreenRect> &screens = AppContext::screenList;
    const bool enter = backstageButton->caption == tr("background");
    const bool leave = backstageButton->caption == tr("frontground");
    // With one screen, or a caption that is neither, nothing moves and the button is only
    // repainted.
    if (screens.size() < 2 || !(enter || leave)) {
        backstageButton->update();
        return;
    }
    QPoint origin;
    if (enter) {
        // With exactly two screens the second one, index 1, is taken without asking.
        int target = 1;
        if (screens.size() > 2) {
            ExtendWin choice(this, screens);
            if (Prompts::current().execDialog(&choice) != QDialog::Accepted || choice.cancelled) {
                backstageButton->update();
                return;
            }
            // Choice 0 means screen 1, and a negative choice counts as 0; e.g. chosenIndex 1 on
            // three screens targets screen 2.
            target = qMax(choice.chosenIndex, 0) + 1;
        }
        origin = screens.value(target).geometry.topLeft();
    }
    // The record keeps its place: only the window on the desktop moves.
    if (PlayWinObject *record = recordNamed(curDisplayName)) {
        // When leaving, origin stays null, so the window returns to its record's own place.
        record->backStage = enter;
        placeDisplayWindow(record->name, origin);
    }
    if (screens.size() == 2)
        writeBackStageFlag(enter ? 1 : 0);
    backstageButton->caption = enter ? tr("frontground") : tr("background");
    backstageButton->update();
}

void Widget::slotAutoBackState()
{
    const QList<ScreenRect> &screens = AppContext::screenList;
    if (screens.size() < 2)
        return;
    // Every record's window goes to screen 1, not only the current one, and only while the caption
    // still offers background.
    if (backstageButton->caption == tr("background")) {
        const QPoint origin = screens.value(1).geometry.topLeft();
        for (PlayWinObject *record : qAsConst(playWinObjects)) {
            record->backStage = true;
            placeDisplayWindow(record->name, origin);
        }
        backstageButton->caption = tr("frontground");
    }
    backstageButton->update();
}

void Widget::closeMonitor()
{
    if (!m_monitor)
        return;
    m_monitor->close();
    delete m_monitor;
}

void Widget::slotMonitor()
{
    closeMonitor();
    m_monitor = new MonitorWin(this);
    // All labels are added before the layout, so it places each of them.
    for (int i = 0; i < displayWindows.size(); ++i)
        m_monitor->addMonitorLabel();
    m_monitor->layoutMonitorLabels();
    m_monitor->updateLabelImage();
    m_monitor->move((AppContext::screenWidth - m_monitor->width()) / 2,
                    (AppContext::screenHeight - m_monitor->height()) / 2);
    m_monitor->show();
}
