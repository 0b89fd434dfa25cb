// Ctrl+Q brings the main window to the front with the keyboard focus while
// another program has it, also from minimised, as the window manager sees it
// (the active window, the X server's keyboard focus) and as keys typed next
// show. Run under scripts/with-wm: openbox, IceWM, xfwm4 and metacity, which
// prevents focus stealing: it hands the focus over only for a request newer
// than the user's last action in the window that has it. The other program
// is a GTK one (zenity), which tells the manager the time of each key typed
// into it, as desktop programs do. The keys go through the X server (XTest),
// so they carry the server's real time, as a keyboard's do.

#include "base/AppContext.h"
#include "shell/MyGlobalShortCut.h"
#include "shell/Widget.h"
#include "support/ManagerMessages.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/X11Desktop.h"

#include <QProcess>
#include <QtTest>

#include <X11/keysym.h>

#include <cstdlib>
#include <memory>

namespace {

using WindowManagerView::isViewable;
using WindowManagerView::keyboardFocus;

// The window's place on the screen, its frame's if the manager gave it one.
QRect placeOnScreen(quint32 window)
{
    xcb_connection_t *connection = QX11Info::connection();
    const quint32 top = WindowManagerView::topLevelOf(window);
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr);
    const QRect place = geometry ? QRect(geometry->x, geometry->y, geometry->width, geometry->height) : QRect();
    std::free(geometry);
    return place;
}

// The managed window of the process, 0 while it has none.
quint32 windowOf(quint32 pid)
{
    for (const quint32 window :
         WindowManagerView::values(WindowManagerView::root(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
        if (WindowManagerView::values(window, "_NET_WM_PID", XCB_ATOM_CARDINAL).value(0) == pid)
            return window;
    }
    return 0;
}

// When the user last acted in the window, as its program tells the manager
// (on the window, or on the window it names for it); 0 while it has not.
quint32 userTime(quint32 window)
{
    const quint32 own = WindowManagerView::values(window, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL).value(0);
    const quint32 timeWindow = WindowManagerView::values(window, "_NET_WM_USER_TIME_WINDOW", XCB_ATOM_WINDOW).value(0);
    return own ? own : WindowManagerView::values(timeWindow, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL).value(0);
}

// Key presses that reach any window of this program.
class KeyPresses : public QObject
{
public:
    KeyPresses() { qApp->installEventFilter(this); }
    ~KeyPresses() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
    QList<int> keys;
};

} // namespace

class RaiseHotKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!WindowManagerView::running())
            QSKIP("needs a window manager (scripts/with-wm)");
        if (QStandardPaths::findExecutable(QStringLiteral("zenity")).isEmpty())
            QSKIP("zenity plays the other program (scripts/setup installs it)");
    }

    void ctrlQGivesTheMainWindowTheKeyboard_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("shown, another program has the focus") << false;
        QTest::newRow("minimised, another program has the focus") << true;
    }

    void ctrlQGivesTheMainWindowTheKeyboard()
    {
        QFETCH(bool, minimised);
        TestEnvironment env;
        ScriptedPrompts prompts;
        AppContext::enumerateScreens();
        Widget main;
        // As the start-up wires it.
        MyGlobalShortCut hotKey(QStringLiteral("Ctrl+Q"), &main);
        connect(&hotKey, &MyGlobalShortCut::activated, &main, &Widget::slotRaiseWindow);
        QSignalSpy pressed(&hotKey, &MyGlobalShortCut::activated);
        main.move(0, 0);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main, 20000));
        const quint32 mainId = quint32(main.winId());
        QTRY_VERIFY_WITH_TIMEOUT(WindowManagerView::stacking().contains(mainId), 20000);

        // Another program, clear of the main window, clicked and typed into as the user would.
        QProcess other;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        other.setProcessEnvironment(environment);
        other.start(QStringLiteral("zenity"), {QStringLiteral("--entry"), QStringLiteral("--text=Another program")});
        QVERIFY(other.waitForStarted(20000));
        const auto stopOther = qScopeGuard([&] {
            other.kill();
            other.waitForFinished(5000);
        });
        quint32 otherId = 0;
        QTRY_VERIFY_WITH_TIMEOUT((otherId = windowOf(quint32(other.processId()))) != 0 && isViewable(otherId), 20000);
        const QRect otherPlace = placeOnScreen(otherId);
        QVERIFY2(!otherPlace.intersects(placeOnScreen(mainId)), "the other program lies under the main window");
        RealPointer::click(otherPlace.center());
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerView::activeWindow(), otherId, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerView::topLevelOf(keyboardFocus()),
                                  WindowManagerView::topLevelOf(otherId), 20000);
        QVERIFY(ManagerMessages::typeChord({XK_a}));
        QVERIFY(ManagerMessages::typeChord({XK_b}));
        // The program told the manager when it was last typed into, where the manager reads it.
        const bool managerReadsUserTimes
            = WindowManagerView::values(WindowManagerView::root(), "_NET_SUPPORTED", XCB_ATOM_ATOM)
                  .contains(WindowManagerView::atom("_NET_WM_USER_TIME"));
        if (managerReadsUserTimes)
            QTRY_VERIFY_WITH_TIMEOUT(userTime(otherId) != 0, 20000);
        if (minimised) {
            main.showMinimized();
            QTRY_VERIFY_WITH_TIMEOUT(!isViewable(mainId), 20000);
        }

        QVERIFY(ManagerMessages::typeChord({XK_Control_L, XK_q}));
        QTRY_COMPARE_WITH_TIMEOUT(pressed.count(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(isViewable(mainId), 20000);
        const auto mainHasTheKeyboard = [&] {
            return WindowManagerView::activeWindow() == mainId
                   && WindowManagerView::topLevelOf(keyboardFocus()) == WindowManagerView::topLevelOf(mainId);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(mainHasTheKeyboard(),
                                  qPrintable(QStringLiteral("active 0x%1, focus in 0x%2, main window 0x%3")
                                                 .arg(WindowManagerView::activeWindow(), 0, 16)
                                                 .arg(WindowManagerView::topLevelOf(keyboardFocus()), 0, 16)
                                                 .arg(mainId, 0, 16)),
                                  20000);
        QVERIFY(WindowManagerView::reallyAbove(mainId, otherId));

        // The next key is the editor's.
        KeyPresses keys;
        QVERIFY(ManagerMessages::typeChord({XK_Shift_L}));
        QTRY_VERIFY_WITH_TIMEOUT(keys.keys.contains(Qt::Key_Shift), 20000);
    }
};

QTEST_MAIN(RaiseHotKeyTest)
#include "test_raisehotkey.moc"
