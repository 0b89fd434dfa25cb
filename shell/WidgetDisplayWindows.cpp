// Display-window management of the main window. A display window exists
// four times under one name: its record, its tab, the window on the desktop
// and its tree panel; every lookup goes by that name.

#include "base/AppContext.h"
#include "base/Prompts.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "model/Counter.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "platform/OutputWindows.h"
#include "panels/ProgramPanel.h"
#include "panels/SchedulePanel.h"
#include "panels/SegmentPanel.h"
#include "panels/TimingSegmentPanel.h"
#include "panels/WindowPanel.h"
#include "panels/controls/CalendarPopup.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "shell/MainMenuBKLabel.h"
#include "shell/Widget.h"
#include "shell/dialogs/DisplaySettingsDialog.h"
#include "shell/menuButton.h"
#include "shell/newDisplayWindowButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>

namespace {
const char *const kTreePanelStyle = "QWidget {background:transparent;border:0px solid black}";
}

MainPlayBKLabel *Widget::displayWindowNamed(const QString &name) const
{
    for (MainPlayBKLabel *displayWindow : displayWindows) {
        if (displayWindow->name == name)
            return displayWindow;
    }
    return nullptr;
}

QStringList Widget::displayWindowNames() const
{
    QStringList names;
    for (const PlayWinObject *record : playWinObjects)
        names << record->name;
    return names;
}

PlayWinObject *Widget::recordNamed(const QString &name) const
{
    for (PlayWinObject *record : playWinObjects) {
        if (record->name == name)
            return record;
    }
    return nullptr;
}

void Widget::rebuildTabRow()
{
    // Deleting a layout leaves its widgets alive as children of tabRow; re-adding them in
    // displayWindowButtons order makes list order the tab order.
    delete tabLayout;
    tabLayout = new QHBoxLayout(tabRow);
    for (newDisplayWindowButton *tab : qAsConst(displayWindowButtons)) {
        tabLayout->addWidget(tab);
        tab->show();
    }
    // The stretch keeps the tabs packed at the left.
    tabLayout->addStretch();
    tabLayout->setContentsMargins(0, 0, 0, 0);
}

void Widget::connectTab(newDisplayWindowButton *tab)
{
    // The three actions work on curDisplayName, not on the tab they came from.
    connect(tab, &newDisplayWindowButton::sigBtnChecked, this, &Widget::slotDisplayWindowChecked);
    connect(tab->settingAction, &QAction::triggered, this, &Widget::slotDisplayWindowSetting);
    connect(tab->addWindowAction, &QAction::triggered, this, &Widget::slotAddDisplayWindow);
    connect(tab->deleteAction, &QAction::triggered, this, &Widget::slotDeleteDisplayWindow);
}

void Widget::applyOnTopMode(MainPlayBKLabel *displayWindow, int onTopMode)
{
    if (onTopMode != 0 && onTopMode != 1)
        return; // "while playing": the play control decides
    // Changed in place where the window system allows: hiding the window to
    // change its flags races the manager, which then loses the window's
    // on-top state or the window itself.
    if (OutputWindows::setStaysOnTop(displayWindow, onTopMode == 1)) {
        displayWindow->show(); // a hidden one comes back, as after the common way
        return;
    }
    // Fallback when the change in place fails: the flags are rebuilt as a frameless top-level
    // window, keeping only the no-focus bit from before.
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    flags |= displayWindow->windowFlags() & Qt::WindowDoesNotAcceptFocus; // an output's own
    if (onTopMode == 1)
        flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a shown window, so it is hidden first and shown again with the new
    // flags.
    displayWindow->hide();
    displayWindow->setWindowFlags(flags);
    displayWindow->show();
}

void Widget::createDisplayWindowButton(const QString &name)
{
    // The tab is appended last and becomes the only checked one and the current display window;
    // createFirstDisplayWindow builds a window part by part this way.
    auto *tab = new newDisplayWindowButton(name, this, tabRow);
    tab->show();
    displayWindowButtons.append(tab);
    for (newDisplayWindowButton *other : qAsConst(displayWindowButtons))
        other->setChecked(false);
    tab->setChecked(true);
    connectTab(tab);
    curDisplayName = name;
    rebuildTabRow();
}

MainPlayBKLabel *Widget::newDisplayWindow(const QString &name)
{
    auto *displayWindow = new MainPlayBKLabel(name, AppContext::displayWindowParent);
    // Made while locked, by any command or by loading: locked like the others.
    displayWindow->locked = m_displayWindowsLocked;
    connect(displayWindow, &MainPlayBKLabel::sigCurProgramRealPlayEnd, this, &Widget::slotCurProgramRealPlayEnd);
    connect(displayWindow, &MainPlayBKLabel::sigCommonWinGeometryChanged, this, &Widget::updateCommonWinGeometry);
    connect(displayWindow, &MainPlayBKLabel::sigVideoRangeReported, this, &Widget::slotVideoRangeReported);
    connect(displayWindow, &MainPlayBKLabel::sigVideoProgressReported, this, &Widget::slotVideoProgressReported);
    // Told after the preview has finished with its areas, never from inside
    // it; and not once play has begun meanwhile, which has its log and no one
    // to answer a message.
    connect(
        displayWindow, &MainPlayBKLabel::sigPreviewFailed, this,
        [this, sender = QPointer<MainPlayBKLabel>(displayWindow)](QVLedMediaObject *, const QString &why) {
            if (sender && !sender->playing)
                tellPreviewFailed(why);
        },
        Qt::QueuedConnection);
    connect(displayWindow, &MainPlayBKLabel::sigDisplayWindowGeometryChanged, this,
            [this](const QString &displayName, const QRect &geometry) {
                // The record follows what the mouse did to its display window.
                PlayWinObject *record = recordNamed(displayName);
                if (!record)
                    return;
                // A display window on its back-stage screen keeps its record's place on the first.
                const QPoint origin = backStageOrigin(displayName);
                // The record keeps first-screen coordinates; e.g. a window dragged to (1950,30) on
                // a back-stage screen at (1920,0) stores x 30, y 30.
                record->x = geometry.x() - origin.x();
                record->y = geometry.y() - origin.y();
                record->width = geometry.width();
                record->height = geometry.height();
                currentPlayWinObject = record;
            });
    return displayWindow;
}

void Widget::createDisplayWindowBackground(const QString &name, int x, int y, int width, int height)
{
    // Only the desktop window is made here; its record comes later from setDisplayWindowInfo under
    // the same name.
    MainPlayBKLabel *displayWindow = newDisplayWindow(name);
    displayWindow->setWindowTitle(name);
    OutputWindows::place(displayWindow, QRect(x, y, width, height));
    displayWindow->show();
    displayWindows.append(displayWindow);
}

void Widget::createDisplayWindowProject(const QString &name)
{
    auto *panel = new ProjectWidget(1, name, this, treeHolder);
    curProjectWidget = panel;
    panel->tree()->updateMenuTexts();
    panel->setStyleSheet(QLatin1String(kTreePanelStyle));
    // Width is fixed at 294 and height follows treePanelHeight(); the panel becomes current but
    // stays hidden until the caller shows it.
    panel->setFixedSize(294, treePanelHeight());
    projectWidgets.insert(name, panel);
}

void Widget::setDisplayWindowInfo(const QString &name, int x, int y, int width, int height, int onTopMode)
{
    // Only the record is made; tab, window and panel are found by the same name, so all of them
    // must be given it.
    auto *record = new PlayWinObject;
    record->name = name;
    record->x = x;
    record->y = y;
    record->width = width;
    record->height = height;
    record->onTopMode = onTopMode;
    currentPlayWinObject = record;
    playWinObjects.append(record);
    // A display window is made always on top; one that should never be is told so here.
    if (onTopMode == 0) {
        // If the window does not exist yet, the mode is not applied here.
        if (MainPlayBKLabel *displayWindow = displayWindowNamed(name))
            applyOnTopMode(displayWindow, 0);
    }
    updateDisplayWindowCommands();
}

void Widget::updateDisplayWindowCommands()
{
    // All nine commands follow one rule: enabled only while at least one record exists.
    const bool any = !playWinObjects.isEmpty();
    for (menuButton *command : {playButton, stopButton, hideButton, lockButton, backstageButton, monitorButton,
                                mainMenu->playButton, mainMenu->pauseButton, mainMenu->stopButton})
        command->setEnabled(any);
}

void Widget::uncheckAllDisplayWindowButtons()
{
    for (newDisplayWindowButton *tab : qAsConst(displayWindowButtons))
        tab->setChecked(false);
    // On an empty tab list value(0) gives nullptr, so nothing gets checked and curDisplayName
    // keeps its value.
    if (newDisplayWindowButton *first = displayWindowButtons.value(0)) {
        curDisplayName = first->name;
        first->setChecked(true);
    }
}

void Widget::slotAddDisplayWindow()
{
    // The monitor is closed because its labels were laid out for the old number of windows.
    closeMonitor();
    // The counter advances to propose the next default name and goes back unless the dialog ends
    // with outcome 1, so a cancelled add uses up no number.
    const int previousCounter = displayWindowCounter;
    displayWindowCounter = Counter::next(displayWindowCounter);
    DisplaySettingsDialog dialog(this, displayWindowNames());
    dialog.nameEdit->setText(displayWindowName(displayWindowCounter));
    Prompts::current().execDialog(&dialog);
    if (dialog.outcome != 1) {
        displayWindowCounter = previousCounter;
        return;
    }

    auto *record = new PlayWinObject;
    record->name = dialog.nameEdit->text();
    record->x = dialog.xSpin->value();
    record->y = dialog.ySpin->value();
    record->width = dialog.widthSpin->value();
    record->height = dialog.heightSpin->value();
    currentPlayWinObject = record;
    // A new window opens on the first screen, so the back-stage command offers background.
    backstageButton->caption = tr("background");
    record->onTopMode = dialog.onTopMode();

    // The previously current name is needed to hide its panel and to place the new tab after its
    // tab.
    previousDisplayName = curDisplayName;
    curDisplayName = record->name;

    auto *panel = new ProjectWidget(1, record->name, this, treeHolder);
    panel->setStyleSheet(QLatin1String(kTreePanelStyle));
    panel->setFixedSize(294, treePanelHeight());
    curProjectWidget = panel;
    if (ProjectWidget *previous = projectWidgets.value(previousDisplayName))
        previous->hide();
    panel->show();
    playWinObjects.append(record);

    // The tab goes right after the one that was current.
    auto *tab = new newDisplayWindowButton(record->name, this, tabRow);
    for (newDisplayWindowButton *other : qAsConst(displayWindowButtons))
        other->setChecked(false);
    // E.g. tabs A,B,C with B current put the new tab at index 2, giving A,B,new,C; with no match
    // it goes last.
    int previousIndex = -1;
    for (int i = 0; i < displayWindowButtons.size(); ++i) {
        if (displayWindowButtons.at(i)->name == previousDisplayName) {
            previousIndex = i;
            break;
        }
    }
    if (previousIndex < 0)
        displayWindowButtons.append(tab);
    else
        displayWindowButtons.insert(previousIndex + 1, tab);
    rebuildTabRow();
    tab->setChecked(true);
    connectTab(tab);

    // Built as createDisplayWindowBackground does, then given the on-top mode chosen in the
    // dialog.
    MainPlayBKLabel *displayWindow = newDisplayWindow(record->name);
    displayWindow->setWindowTitle(record->name);
    OutputWindows::place(displayWindow, QRect(record->x, record->y, record->width, record->height));
    displayWindow->show();
    displayWindows.append(displayWindow);
    applyOnTopMode(displayWindow, record->onTopMode);

    // The default schedule makes its window's area, so the display window comes first.
    projectWidgets.insert(record->name, panel);
    panel->tree()->createDefaultSchedule();
    panel->tree()->updateMenuTexts();

    // The new window is visible, so the hide command offers winhide.
    setHideState(false);
}

void Widget::setEditingEnabled(bool enabled)
{
    // The tree area and every property panel made so far follow the flag.
    m_editingEnabled = enabled;
    treeArea->setEnabled(enabled);
    for (PropertyPanel *panel : madePropertyPanels())
        panel->setEnabled(enabled);
}

void Widget::slotDisplayWindowChecked(const QString &name)
{
    curDisplayName = name;
    m_calendarPopup->hide(); // its target belongs to the display window shown before
    // Only tabs with this name stay checked.
    for (newDisplayWindowButton *tab : qAsConst(displayWindowButtons))
        tab->setChecked(tab->name == name);

    if (PlayWinObject *record = recordNamed(name)) {
        currentPlayWinObject = record;
        // The caption is read from the record, so each window's own back-stage state decides
        // whether the button enters or leaves.
        backstageButton->caption = record->backStage ? tr("frontground") : tr("background");
        backstageButton->update();
    }

    // Every other panel is hidden; the one with this name is shown and sets the play controls from
    // its tree.
    for (auto it = projectWidgets.cbegin(); it != projectWidgets.cend(); ++it) {
        ProjectWidget *panel = it.value();
        if (it.key() != name) {
            panel->hide();
            continue;
        }
        panel->show();
        ProjectTree *tree = panel->tree();
        // A playing tree shows its paused state on the play button and blocks editing; a stopped
        // one re-selects its checked item and allows editing.
        if (tree->playing) {
            playPaused = tree->paused;
            showPlayButton(tree->paused);
            setEditingEnabled(false);
        } else {
            showPlayButton(true);
            tree->slotSelectItemChecked();
            setEditingEnabled(true);
        }
        playButton->update();
    }

    // The hide caption follows the window's actual visibility.
    for (MainPlayBKLabel *displayWindow : qAsConst(displayWindows)) {
        if (displayWindow->name == name)
            setHideState(displayWindow->isHidden());
    }
}

void Widget::slotDisplayWindowSetting()
{
    PlayWinObject *record = recordNamed(curDisplayName);
    if (!record)
        return;
    // The window's own name is left out of the others, so keeping it unchanged does not count as a
    // clash.
    QStringList others = displayWindowNames();
    others.removeAll(curDisplayName);
    DisplaySettingsDialog dialog(this, others);
    dialog.nameEdit->setText(curDisplayName);
    dialog.xSpin->setValue(record->x);
    dialog.ySpin->setValue(record->y);
    dialog.widthSpin->setValue(record->width);
    dialog.heightSpin->setValue(record->height);
    dialog.setOnTopMode(record->onTopMode);
    // The old size is kept to scale the areas once the dialog is done.
    const int oldWidth = record->width;
    const int oldHeight = record->height;
    Prompts::current().execDialog(&dialog);
    if (dialog.outcome != 1)
        return;

    currentPlayWinObject = record;
    record->name = dialog.nameEdit->text();
    record->x = dialog.xSpin->value();
    record->y = dialog.ySpin->value();
    record->width = dialog.widthSpin->value();
    record->height = dialog.heightSpin->value();
    record->onTopMode = dialog.onTopMode();

    // curDisplayName still holds the old name until the end, so every lookup below goes by it; the
    // panel alone is moved to the new key here.
    if (ProjectWidget *panel = projectWidgets.take(curDisplayName))
        projectWidgets.insert(record->name, panel);
    emit sigModifySchedule(curDisplayName, record);

    // Areas on screen follow the new size; their records keep their geometry.
    const float fx = oldWidth > 0 ? float(record->width) / float(oldWidth) : 1.0f;
    // A zero old size keeps factor 1; e.g. 320 to 640 wide gives fx 2, so an area at x 50 and
    // width 100 moves to 100 and widens to 200.
    const float fy = oldHeight > 0 ? float(record->height) / float(oldHeight) : 1.0f;
    for (MainPlayBKLabel *displayWindow : qAsConst(displayWindows)) {
        if (displayWindow->name != curDisplayName)
            continue;
        displayWindow->name = record->name;
        QPoint origin(record->x, record->y);
        // A back-stage window stays on its screen by adding the origin stored under the old name.
        if (record->backStage)
            origin += backStageOrigin(curDisplayName);
        OutputWindows::place(displayWindow, QRect(origin, QSize(record->width, record->height)));
        // The mode first: an area the hide and show give its first show has taken its record's size by then.
        applyOnTopMode(displayWindow, record->onTopMode);
        for (CommonPlayWindow *area : qAsConst(displayWindow->playWindows)) {
            // Positions and sizes are scaled and truncated to whole pixels.
            area->move(int(area->x() * fx), int(area->y() * fy));
            area->resize(int(area->width() * fx), int(area->height() * fy));
            area->relayoutChildren();
        }
        displayWindow->update();
    }
    for (newDisplayWindowButton *tab : qAsConst(displayWindowButtons)) {
        if (tab->name == curDisplayName) {
            tab->name = record->name;
            tab->setText(record->name);
        }
    }
    // Set last, since the loops above match on the old name.
    curDisplayName = record->name;
}

void Widget::slotDeleteDisplayWindow()
{
    const QString deleted = curDisplayName;
    int index = -1;
    for (int i = 0; i < displayWindowButtons.size(); ++i) {
        if (displayWindowButtons.at(i)->name == deleted) {
            index = i;
            break;
        }
    }
    // A current name without a tab also does nothing.
    if (index < 0 || displayWindowButtons.size() < 2)
        return; // the last display window stays

    if (ProjectWidget *panel = projectWidgets.value(deleted))
        panel->tree()->slotStopPlay(deleted); // a deleted display window plays no more
    clearSelectionInto(deleted);
    // A copy is walked because matching windows are removed from the list inside the loop.
    for (MainPlayBKLabel *displayWindow : QList<MainPlayBKLabel *>(displayWindows)) {
        if (displayWindow->name == deleted) {
            displayWindows.removeOne(displayWindow);
            delete displayWindow;
        }
    }

    // The neighbour is picked before removal: the tab to the left, or the second when the first
    // goes; e.g. deleting A from A,B,C or C from it makes B current.
    const QString next = displayWindowButtons.at(index == 0 ? 1 : index - 1)->name;
    newDisplayWindowButton *tab = displayWindowButtons.takeAt(index);
    if (tabLayout)
        tabLayout->removeWidget(tab);
    tab->hide();
    // deleteLater lets the tab outlive the current event, which may have come from its own menu
    // action.
    tab->deleteLater();

    if (PlayWinObject *record = recordNamed(deleted)) {
        playWinObjects.removeOne(record);
        // Cleared so it never points at the freed record.
        if (currentPlayWinObject == record)
            currentPlayWinObject = nullptr;
        delete record;
    }
    // Taking the panel out of the map keeps slotDisplayWindowChecked's loop from seeing it.
    delete projectWidgets.take(deleted);
    m_backStageOrigins.remove(deleted);
    // Switching to the neighbour resets the current name, record, panel and play controls
    // together.
    slotDisplayWindowChecked(next);
    // Closed because its labels still count the deleted window.
    closeMonitor();
}

void Widget::slotAddCommonWin(CommonWinObject *window, const QString &displayName, const QString &segmentType)
{
    // Every window carrying the name gets the area.
    for (MainPlayBKLabel *displayWindow : qAsConst(displayWindows)) {
        if (displayWindow->name == displayName)
            displayWindow->addCommonWin(false, window, segmentType);
    }
}

void Widget::slotDeleteCommonWinObj(CommonWinObject *window)
{
    for (MainPlayBKLabel *displayWindow : qAsConst(displayWindows)) {
        if (displayWindow->name != window->displayName)
            continue;
        // A copy is walked so removals cannot disturb the iteration.
        for (CommonPlayWindow *area : QList<CommonPlayWindow *>(displayWindow->playWindows)) {
            if (area->winObject == window)
                displayWindow->removePlayWindow(area);
        }
    }
}
