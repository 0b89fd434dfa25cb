// Closing the main window from outside the program, under a real window
// manager: the manager's close (as a task bar's entry sends it) and Alt+F4
// ask the close button's save question, so an edit is not lost to them; the
// close button asks once; a stop from the system closes without a question.
// Run under scripts/with-openbox.

#include "base/AppContext.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "model/Schedule.h"
#include "model/ScheduleFile.h"
#include "model/ScheduleRecords.h"
#include "platform/StopSignals.h"
#include "shell/StartupSequence.h"
#include "shell/Widget.h"
#include "support/ManagerMessages.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/X11Desktop.h"

#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <X11/keysym.h>

#include <csignal>
#include <memory>

namespace {

const QString kSaveQuestion = QStringLiteral("Do you want to save the current schedule?");

quint32 idOf(QWidget *window)
{
    return quint32(window->winId());
}

// The names of the general segments of the saved file's first display window.
QStringList savedSegments(const QString &path)
{
    QString error;
    const auto owned = ScheduleFile::load(path, &error);
    QStringList names;
    if (owned) {
        for (GeneralObject *segment : owned->schedule().displayWindows.value(0).generalSegments)
            names << segment->name;
    }
    return names;
}

QString closeType(const TestEnvironment &env)
{
    return QSettings(env.path("setting.ini"), QSettings::IniFormat).value("CloseType").toString();
}

} // namespace

class CloseFromOutsideTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<Widget> m_main;

    // The main window on the screen, focused, with one segment added.
    void bringUpAnEditedDesk()
    {
        m_env.reset(new TestEnvironment);
        m_prompts.reset(new ScriptedPrompts);
        AppContext::enumerateScreens();
        m_main.reset(new Widget);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get(), 20000));
        m_main->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(WindowManagerView::activeWindow(), idOf(m_main.get()), 20000);
        m_main->curProjectWidget->tree()->loadGeneralSegment(QStringLiteral("Edited"), m_main->curDisplayName, false,
                                                             {}, {}, {}, true, {}, {}, 0);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !WindowManagerView::running())
            QFAIL("needs an X display with a window manager: run it under scripts/with-openbox");
    }

    void cleanup()
    {
        m_main.reset();
        m_prompts.reset();
        m_env.reset();
        AppContext::reset();
    }

    // What the answer does: Yes keeps the edit and closes, No closes, a save
    // that fails keeps the window (and the edit) open.
    void theManagersCloseAsksTheSaveQuestion_data()
    {
        QTest::addColumn<bool>("altF4");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("closes");
        QTest::newRow("_NET_CLOSE_WINDOW, yes") << false << int(QMessageBox::Yes) << "kept.qvsc" << true;
        QTest::newRow("_NET_CLOSE_WINDOW, no") << false << int(QMessageBox::No) << "kept.qvsc" << true;
        QTest::newRow("_NET_CLOSE_WINDOW, yes, save fails")
            << false << int(QMessageBox::Yes) << "no-such-folder/kept.qvsc" << false;
        QTest::newRow("Alt+F4, yes") << true << int(QMessageBox::Yes) << "kept.qvsc" << true;
    }

    void theManagersCloseAsksTheSaveQuestion()
    {
        QFETCH(bool, altF4);
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, closes);
        bringUpAnEditedDesk();
        m_prompts->answer = QMessageBox::StandardButton(answer);
        m_prompts->fileName = m_env->path(chosen);

        if (altF4)
            QVERIFY(ManagerMessages::typeChord({XK_Alt_L, XK_F4}));
        else
            ManagerMessages::close(idOf(m_main.get()));

        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->questions, QStringList{kSaveQuestion}, 20000);
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(!m_main->isVisible(), 20000);
            QCOMPARE(closeType(*m_env), QStringLiteral("normal"));
        } else {
            QTest::qWait(300); // stated short wait: the window must not go
            QVERIFY(m_main->isVisible());
            QCOMPARE(m_prompts->informations.size(), 1); // the failed save was told
        }
        const bool saved = answer == QMessageBox::Yes && closes;
        QCOMPARE(savedSegments(m_env->path(chosen)).contains(QStringLiteral("Edited")), saved);
    }

    void theCloseButtonAsksOnce()
    {
        bringUpAnEditedDesk();
        m_prompts->answer = QMessageBox::No;
        QPushButton *button = m_main->closeButton;
        RealPointer::click(button->mapToGlobal(button->rect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->isVisible(), 20000);
        QTest::qWait(300); // stated short wait: no second question follows
        QCOMPARE(m_prompts->questions, QStringList{kSaveQuestion});
        QCOMPARE(closeType(*m_env), QStringLiteral("normal"));
    }

    // Last: the stop ends every event loop of this process as it does the program's.
    void aStopFromTheSystemClosesWithoutAQuestion()
    {
        bringUpAnEditedDesk();
        StopSignals stopSignals;
        QVERIFY(stopSignals.isWatching());
        StartupSequence::endOnStopRequests(stopSignals, *m_main);
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->isVisible(), 20000);
        QVERIFY(m_prompts->questions.isEmpty());
        QCOMPARE(closeType(*m_env), QStringLiteral("normal"));
    }
};

QTEST_MAIN(CloseFromOutsideTest)
#include "test_closefromoutside.moc"
