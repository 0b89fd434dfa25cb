// Display windows are the screens' outputs, judged by what a real window
// manager makes of them: they stay where their records put them (also at
// the screen's edges, and made again for OpenGL content), off the task list,
// never take the focus by being shown, keep their on-top state through the
// settings dialog without leaving the screen, and one that covers a whole
// screen is full screen, over a task bar's reserved strip.
// Run under scripts/with-wm: openbox, IceWM (a task bar) and xfwm4 (compositing).

#include "base/AppContext.h"
#include "model/ScheduleRecords.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/OpenGlWindows.h"
#include "shell/Widget.h"
#include "shell/dialogs/DisplaySettingsDialog.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/X11Desktop.h"

#include <QSpinBox>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

using WindowManagerView::isViewable;
using WindowManagerView::keyboardFocus;

quint32 idOf(QWidget *window)
{
    return quint32(window->winId());
}

// The window's place on the screen as the X server has it after the manager's say.
QRect placeOnScreen(quint32 window)
{
    xcb_connection_t *connection = QX11Info::connection();
    xcb_get_geometry_reply_t *geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, WindowManagerView::root(), 0, 0), nullptr);
    QRect place;
    if (geometry && origin)
        place = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(origin);
    return place;
}

// The window's states as the manager keeps them (_NET_WM_STATE).
bool hasState(quint32 window, const char *state)
{
    return WindowManagerView::values(window, "_NET_WM_STATE", XCB_ATOM_ATOM).contains(WindowManagerView::atom(state));
}

bool managed(quint32 window)
{
    return WindowManagerView::stacking().contains(window) && isViewable(window);
}

// A task bar's stand-in: a dock that reserves a strip at the screen's bottom.
class ReservedStrip
{
public:
    explicit ReservedStrip(int height)
    {
        xcb_connection_t *connection = QX11Info::connection();
        const QRect screen(0, 0, 1920, 1080);
        m_window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, WindowManagerView::root(), 0,
                          int16_t(screen.height() - height), uint16_t(screen.width()), uint16_t(height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t dock = WindowManagerView::atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, WindowManagerView::atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        const quint32 strut[12] = {0, 0, 0, quint32(height), 0, 0, 0, 0, 0, 0, 0, quint32(screen.width() - 1)};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window,
                            WindowManagerView::atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_map_window(connection, m_window);
        xcb_flush(connection);
    }
    ~ReservedStrip()
    {
        xcb_destroy_window(QX11Info::connection(), m_window);
        xcb_flush(QX11Info::connection());
    }
    quint32 window() const { return m_window; }

private:
    xcb_window_t m_window;
};

// The first work area the manager announces (x, y, width, height).
QRect workArea()
{
    const QVector<quint32> area
        = WindowManagerView::values(WindowManagerView::root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : QRect();
}

// Managers differ where the desktop standards leave them room: xfwm4
// reports a full-screen window's layer in place of its "above" state.
bool reportsAboveWhenFullScreen()
{
    return qgetenv("QV_WINDOW_MANAGER") != "xfwm4";
}

// Two ordinary windows, not on top, that never take the focus: the one
// raised last stands above the other, and above a display window that is
// not on top, but below one that is.
class OrdinaryWindows
{
public:
    OrdinaryWindows()
    {
        for (int i = 0; i < 2; ++i) {
            auto &window = m_windows[i];
            window.reset(new QWidget);
            window->setWindowTitle(QStringLiteral("Ordinary %1").arg(i + 1));
            window->setAttribute(Qt::WA_ShowWithoutActivating);
            window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
            window->setGeometry(600 + 40 * i, 500 + 40 * i, 300, 200);
            window->show();
        }
    }

    // Raises the lower one and gives it once the manager has raised it.
    quint32 raiseOne()
    {
        const quint32 first = quint32(m_windows[0]->winId());
        const quint32 second = quint32(m_windows[1]->winId());
        const bool firstIsLower = !WindowManagerView::reallyAbove(first, second);
        QWidget *lower = m_windows[firstIsLower ? 0 : 1].get();
        const quint32 raised = firstIsLower ? first : second;
        const quint32 other = firstIsLower ? second : first;
        lower->raise();
        if (!QTest::qWaitFor([&] { return WindowManagerView::reallyAbove(raised, other); }, 20000))
            return 0;
        return raised;
    }

    bool managed() const
    {
        const QVector<quint32> stacking = WindowManagerView::stacking();
        return stacking.contains(quint32(m_windows[0]->winId())) && stacking.contains(quint32(m_windows[1]->winId()));
    }

private:
    std::unique_ptr<QWidget> m_windows[2];
};

// Counts the hides a window goes through.
class HideCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++count;
        return false;
    }
};

} // namespace

class OutputWindowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<Widget> m_main;
    std::unique_ptr<OrdinaryWindows> m_ordinary;

    MainPlayBKLabel *displayWindow() const { return m_main->displayWindows.value(0); }

    // The editor up and focused, its display window placed by the settings dialog.
    void bringUpTheDesk(const QRect &place, int onTopMode = 1)
    {
        m_env.reset(new TestEnvironment);
        m_prompts.reset(new ScriptedPrompts);
        AppContext::enumerateScreens();
        m_ordinary.reset(new OrdinaryWindows);
        QTRY_VERIFY_WITH_TIMEOUT(m_ordinary->managed(), 20000);
        m_main.reset(new Widget);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get(), 20000));
        QVERIFY(displayWindow());
        QTRY_VERIFY_WITH_TIMEOUT(managed(idOf(displayWindow())), 20000);
        m_main->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerView::activeWindow(), idOf(m_main.get()), 20000);
        pressOkInSettings(place, onTopMode);
    }

    void pressOkInSettings(const QRect &place, int onTopMode)
    {
        m_prompts->onDialog = [place, onTopMode](QDialog *dialog) {
            auto *settings = qobject_cast<DisplaySettingsDialog *>(dialog);
            if (!settings)
                return int(QDialog::Rejected);
            settings->xSpin->setValue(place.x());
            settings->ySpin->setValue(place.y());
            settings->widthSpin->setValue(place.width());
            settings->heightSpin->setValue(place.height());
            settings->setOnTopMode(onTopMode);
            settings->sureBtnSlot();
            return int(QDialog::Accepted);
        };
        m_main->slotDisplayWindowSetting();
    }

    // The manager's view of the display window once it settled at `place`.
    void verifyOutputAt(const QRect &place, bool onTop, const char *when)
    {
        const quint32 id = idOf(displayWindow());
        QTRY_VERIFY2_WITH_TIMEOUT(managed(id), when, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(placeOnScreen(id) == place,
                                  qPrintable(QStringLiteral("%1: at %2,%3 %4x%5")
                                                 .arg(when)
                                                 .arg(placeOnScreen(id).x())
                                                 .arg(placeOnScreen(id).y())
                                                 .arg(placeOnScreen(id).width())
                                                 .arg(placeOnScreen(id).height())),
                                  20000);
        if (!hasState(id, "_NET_WM_STATE_FULLSCREEN") || reportsAboveWhenFullScreen())
            QTRY_VERIFY2_WITH_TIMEOUT(hasState(id, "_NET_WM_STATE_ABOVE") == onTop, when, 20000);
        // What is really drawn: an ordinary window raised over it covers it unless it is on top.
        const quint32 ordinary = m_ordinary->raiseOne();
        QVERIFY2(ordinary, qPrintable(QStringLiteral("%1: an ordinary window was not raised").arg(when)));
        QVERIFY2(WindowManagerView::reallyAbove(id, ordinary) == onTop,
                 qPrintable(QStringLiteral("%1: %2 an ordinary window").arg(when, onTop ? "below" : "above")));
        QVERIFY2(hasState(id, "_NET_WM_STATE_SKIP_TASKBAR"), when); // off the task list
        QVERIFY2(hasState(id, "_NET_WM_STATE_SKIP_PAGER"), when);
        QVERIFY2(!hasState(id, "_NET_WM_STATE_HIDDEN"), when); // not minimised
        QVERIFY2(WindowManagerView::activeWindow() == idOf(m_main.get()), when);
        QVERIFY2(keyboardFocus() != id, when);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !WindowManagerView::running())
            QFAIL("needs an X display with a window manager: run it under scripts/with-wm");
        // A manager announces itself before it has settled: on a busy machine
        // openbox has been seen to miss a strip mapped in its first moments.
        // The tests start once it answers a strip with the work area.
        QTRY_VERIFY_WITH_TIMEOUT(workArea().isValid(), 20000);
        const QRect unreserved = workArea();
        bool reserves = false;
        for (int attempt = 0; attempt < 3 && !reserves; ++attempt) {
            ReservedStrip strip(26);
            reserves = QTest::qWaitFor([] { return workArea() == QRect(0, 0, 1920, 1054); }, 10000);
        }
        QVERIFY2(reserves, "the window manager never gave a reserved strip its room");
        QTRY_COMPARE_WITH_TIMEOUT(workArea(), unreserved, 20000);
    }

    void cleanup()
    {
        m_main.reset();
        m_ordinary.reset();
        m_prompts.reset();
        m_env.reset();
        AppContext::reset();
    }

    // Where the record puts it, the screen's edges included; a whole screen is full screen.
    void staysAtItsRecordsPlace_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::newRow("inside") << QRect(100, 100, 320, 240);
        QTest::newRow("past the right edge") << QRect(1500, 100, 640, 480);
        QTest::newRow("past the bottom right corner") << QRect(1600, 900, 640, 480);
        QTest::newRow("past the top left corner") << QRect(-100, -50, 320, 240);
        QTest::newRow("the whole screen") << QRect(0, 0, 1920, 1080);
    }

    void staysAtItsRecordsPlace()
    {
        QFETCH(QRect, place);
        ReservedStrip taskBar(26);
        QTRY_COMPARE_WITH_TIMEOUT(workArea(), QRect(0, 0, 1920, 1054), 20000);
        bringUpTheDesk(place);
        verifyOutputAt(place, true, "placed");
        const bool wholeScreen = place == QRect(0, 0, 1920, 1080);
        QTRY_COMPARE_WITH_TIMEOUT(hasState(idOf(displayWindow()), "_NET_WM_STATE_FULLSCREEN"), wholeScreen, 20000);
        verifyOutputAt(place, true, "full screen or not");

        // Shown again after the hide command: the same place, still not focused.
        displayWindow()->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!WindowManagerView::stacking().contains(idOf(displayWindow())), 20000);
        displayWindow()->show();
        verifyOutputAt(place, true, "shown again");
    }

    // OK pressed again and again: the window never leaves the screen, its
    // on-top state follows the dialog, and the editor keeps the focus.
    void theSettingsDialogChangesTheOnTopStateInPlace()
    {
        const QRect place(200, 150, 400, 300);
        bringUpTheDesk(place);
        verifyOutputAt(place, true, "placed");
        HideCounter hides;
        displayWindow()->installEventFilter(&hides);
        const quint32 id = idOf(displayWindow());
        for (const int onTopMode : {1, 1, 1, 0, 0, 1, 2, 1}) {
            pressOkInSettings(place, onTopMode);
            verifyOutputAt(place, onTopMode != 0, "after OK");
            QCOMPARE(idOf(displayWindow()), id); // the same native window, never made again
        }
        QCOMPARE(hides.count, 0);
    }

    // Made as loading makes one that is never on top: the manager never had it above.
    void aWindowLoadedNeverOnTopIsNotAbove()
    {
        const QRect place(300, 200, 320, 240);
        bringUpTheDesk(place);
        const QString name = QStringLiteral("Loaded");
        m_main->createDisplayWindowButton(name);
        m_main->createDisplayWindowBackground(name, place.x(), place.y(), place.width(), place.height());
        m_main->createDisplayWindowProject(name);
        m_main->setDisplayWindowInfo(name, place.x(), place.y(), place.width(), place.height(), 0);
        MainPlayBKLabel *loaded = m_main->displayWindows.value(1);
        QVERIFY(loaded && loaded->name == name);
        const quint32 id = idOf(loaded);
        QTRY_VERIFY_WITH_TIMEOUT(managed(id), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(id), place, 20000);
        QTest::qWait(300); // stated short wait: no late state from the manager
        QVERIFY(!hasState(id, "_NET_WM_STATE_ABOVE"));
        const quint32 ordinary = m_ordinary->raiseOne();
        QVERIFY(ordinary && WindowManagerView::reallyAbove(ordinary, id)); // an ordinary window covers it
        QVERIFY(hasState(id, "_NET_WM_STATE_SKIP_TASKBAR"));
        QCOMPARE(WindowManagerView::activeWindow(), idOf(m_main.get()));
    }

    // A full-screen window dragged with the mouse leaves full screen and goes
    // where it is dragged; its record follows.
    void aFullScreenWindowCanBeDragged()
    {
        const QRect screen(0, 0, 1920, 1080);
        bringUpTheDesk(screen);
        const quint32 id = idOf(displayWindow());
        QTRY_VERIFY_WITH_TIMEOUT(hasState(id, "_NET_WM_STATE_FULLSCREEN"), 20000);
        RealPointer::drag(QPoint(1500, 800), QPoint(1600, 900));
        const QRect moved = screen.translated(100, 100);
        QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(id), moved, 20000);
        QVERIFY(!hasState(id, "_NET_WM_STATE_FULLSCREEN"));
        const PlayWinObject *record = m_main->currentPlayWinObject;
        QTRY_COMPARE_WITH_TIMEOUT(QRect(record->x, record->y, record->width, record->height), moved, 20000);
    }

    // Made again with OpenGL for its first video: back at its place, as an
    // output, whether the manager had taken the window already or not yet.
    void aWindowMadeAgainKeepsItsPlace_data()
    {
        QTest::addColumn<bool>("settled");
        QTest::newRow("settled") << true;
        QTest::newRow("just moved there") << false;
    }

    void aWindowMadeAgainKeepsItsPlace()
    {
        QFETCH(bool, settled);
        OpenGlWindows::makeRasterUntilNeeded();
        const QRect place(100, 100, 320, 240);
        bringUpTheDesk(place);
        if (settled)
            verifyOutputAt(place, true, "placed");
        const quint32 before = idOf(displayWindow());
        QVERIFY(!OpenGlWindows::canShow(displayWindow()));
        QVERIFY(OpenGlWindows::prepare(displayWindow()));
        QVERIFY(idOf(displayWindow()) != before);
        verifyOutputAt(place, true, "made again");
        OpenGlWindows::makeRasterUntilNeeded();
    }
};

QTEST_MAIN(OutputWindowsTest)
#include "test_outputwindows.moc"
