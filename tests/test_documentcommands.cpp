/*
 * Drives the main window's document commands (close, new, open, save and save as) inside a scratch
 * TestEnvironment with scripted operator answers. Each test then checks which questions and file
 * dialogs appeared, which files were written, the schedule path kept in AppContext and the values
 * in setting.ini. Every test that answers prompts builds the environment first, then the
 * ScriptedPrompts, and only then the Widget. growSchedule enlarges a schedule, and
 * withFileSizeLimit runs a command under a small file limit, so a save can be made to fail on
 * purpose.
 */
#include "base/AppContext.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "model/ScheduleRecords.h"
#include "panels/ProgramPanel.h"
#include "panels/PropertyPanel.h"
#include "panels/SchedulePanel.h"
#include "panels/SegmentPanel.h"
#include "panels/TimingSegmentPanel.h"
#include "panels/WindowPanel.h"
#include "shell/MainMenuBKLabel.h"
#include "shell/Prodoc.h"
#include "shell/Widget.h"
#include "shell/dialogs/DisplaySettingsDialog.h"
#include "shell/menuButton.h"
#include "shell/newDisplayWindowButton.h"
#include "support/Probes.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QSettings>
#include <QTableWidget>
#include <QtTest>


namespace {

// Makes the current schedule big enough that a tiny disk cannot hold it.
void growSchedule(Widget &w)
{
    // Adds ten general segments, named Extra0 to Extra9, to the tree of the current display
    // window. Later checks use the last name, Extra9, to tell that the edited schedule is still on
    // screen.
    ProjectTree *tree = w.curProjectWidget->tree();
    for (int i = 0; i < 10; ++i)
        tree->loadGeneralSegment(QStringLiteral("Extra%1").arg(i), w.curDisplayName, false, {}, {}, {}, true, {}, {}, 0);
}

// The operator answers Yes to the save question, then cancels the save
// dialog; an open dialog chooses `fileName`.
class SaveDialogCancelled : public ScriptedPrompts
{
public:
    // Records each save dialog's title so a test can count the dialogs that opened. The empty
    // return is read as a cancelled dialog. Only the save dialog is overridden, so other file
    // dialogs keep the base class's answers.
    QString saveFileName(QWidget *, const QString &title, const QString &, const QString &) override
    {
        fileDialogs << title;
        return QString();
    }
};

} // namespace

class DocumentCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Close asks whether to save: what is saved and whether the window closes.
    void closeAsksToSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("saved");
        // Every row names a file, but only the Yes row expects it to exist. In the No and
        // closed-question rows the window closes without writing anything.
        QTest::newRow("no") << int(QMessageBox::No) << "a.qvsc" << false;
        // Escape stands for a question that was dismissed without choosing Yes or No.
        QTest::newRow("question closed") << int(QMessageBox::Escape) << "a.qvsc" << false;
        QTest::newRow("yes, named") << int(QMessageBox::Yes) << "a.qvsc" << true;
    }

    void closeAsksToSave()
    {
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(bool, saved);
        TestEnvironment env;
        ScriptedPrompts prompts;
        prompts.answer = QMessageBox::StandardButton(answer);
        prompts.fileName = chosen.isEmpty() ? QString() : env.path(chosen);
        Widget w;
        w.show();
        // In every row the window ends hidden and CloseType reads "normal", whatever the answer
        // was.
        w.slotClose();
        QCOMPARE(prompts.questions, QStringList{"Do you want to save the current schedule?"});
        QVERIFY(!w.isVisible());
        QCOMPARE(QFile::exists(env.path("a.qvsc")), saved);
        QCOMPARE(QSettings(env.path("setting.ini"), QSettings::IniFormat).value("CloseType").toString(),
                 QStringLiteral("normal"));
    }

    // Yes, then a cancelled save dialog: nothing was saved, so the command
    // stops and the edited schedule stays open as it was.
    void yesThenACancelledSaveDialogKeepsTheSchedule_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("close") << "close";
        QTest::newRow("new") << "new";
        QTest::newRow("open") << "open";
    }

    void yesThenACancelledSaveDialogKeepsTheSchedule()
    {
        QFETCH(QString, command);
        TestEnvironment env;
        SaveDialogCancelled prompts;
        prompts.answer = QMessageBox::Yes;
        // A throwaway Widget writes this file first, in its own scope, so a real schedule would be
        // there to load if the command went on to the open dialog.
        prompts.fileName = env.path("other.qvsc"); // what Open would read
        {
            Widget other;
            QVERIFY2(other.document->saveSchedule(prompts.fileName), qPrintable(other.document->errorString()));
        }
        Widget w;
        w.show();
        growSchedule(w);
        // The segment count is taken after growing, so that a reload or a new empty schedule would
        // show up as a different count.
        const int segments = w.curProjectWidget->tree()->generalSegments.size();

        if (command == "close")
            w.slotClose();
        else if (command == "new")
            w.slotNewDoc();
        else
            w.slotOpenDoc();
        QCOMPARE(prompts.questions, QStringList{"Do you want to save the current schedule?"});
        // There is exactly one dialog, the save one. For the "open" row, a second entry would mean
        // the command opened a file after the save was cancelled.
        QCOMPARE(prompts.fileDialogs, QStringList{"Save As"}); // no open dialog followed
        QVERIFY(w.isVisible());
        ProjectTree *tree = w.curProjectWidget->tree();
        QCOMPARE(tree->generalSegments.size(), segments);
        QCOMPARE(tree->generalSegments.last()->name, QStringLiteral("Extra9"));
        // The path stays empty because nothing was saved. In the "close" row, CloseType not being
        // "normal" shows that the close did not go through.
        QVERIFY(AppContext::currentSchedulePath.isEmpty());
        QVERIFY(QSettings(env.path("setting.ini"), QSettings::IniFormat).value("CloseType").toString()
                != QLatin1String("normal"));
    }

    void saveAfterNewAsksForAName()
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        prompts.fileName = env.path("first"); // no suffix: ".qvsc" is added
        Widget w;
        w.slotSaveDoc();
        QCOMPARE(prompts.fileDialogs, QStringList{"Save"});
        QCOMPARE(AppContext::currentSchedulePath, env.path("first.qvsc"));
        // The message is "Saved successfully," followed by the full path, including the ".qvsc"
        // suffix that was added.
        QCOMPARE(prompts.informations.value(0), QStringLiteral("Saved successfully,%1").arg(env.path("first.qvsc")));
        const QByteArray firstBytes = fileBytes(env.path("first.qvsc"));
        QVERIFY(!firstBytes.isEmpty());

        // Answering No discards the schedule without saving, so New clears the current path.
        prompts.answer = QMessageBox::No;
        w.slotNewDoc();
        QVERIFY(AppContext::currentSchedulePath.isEmpty());
        prompts.fileName = env.path("second.qvsc");
        w.slotSaveDoc();
        // With the path cleared, Save asks for a name again rather than writing over first.qvsc.
        QCOMPARE(prompts.fileDialogs, QStringList({"Save", "Save"}));
        QCOMPARE(fileBytes(env.path("first.qvsc")), firstBytes); // the earlier file is left alone

        // a cancelled dialog says nothing and names nothing
        w.slotNewDoc();
        // An empty file name makes the scripted dialog act as if it had been cancelled.
        prompts.fileName.clear();
        prompts.informations.clear();
        w.slotSaveDoc();
        QVERIFY(prompts.informations.isEmpty());
        QVERIFY(AppContext::currentSchedulePath.isEmpty());
    }

    void failedSaveSaysWhyAndKeepsTheOldFile()
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        prompts.fileName = env.path("kept.qvsc");
        Widget w;
        // Save As writes kept.qvsc and makes it the current path, so the later Save writes there
        // without opening a dialog.
        w.slotSaveAsDoc();
        const QByteArray before = fileBytes(env.path("kept.qvsc"));
        QVERIFY(!before.isEmpty());
        growSchedule(w);
        prompts.informations.clear();
        // Under the 300 limit the grown schedule fails to save. The operator gets one message
        // naming the file, and kept.qvsc must still hold exactly its earlier bytes.
        withFileSizeLimit(300, [&] { w.slotSaveDoc(); });
        QCOMPARE(prompts.informations.size(), 1);
        QVERIFY2(prompts.informations.first().startsWith("Save failed,"), qPrintable(prompts.informations.first()));
        QVERIFY(prompts.informations.first().contains(env.path("kept.qvsc")));
        QCOMPARE(fileBytes(env.path("kept.qvsc")), before);

        // a failed save in the save question keeps the schedule on screen
        prompts.answer = QMessageBox::Yes;
        ProjectTree *tree = w.curProjectWidget->tree();
        // With Yes, New first tries to save under the same limit. When that save fails, the same
        // tree object must still be shown and the file must be unchanged.
        withFileSizeLimit(300, [&] { w.slotNewDoc(); });
        QCOMPARE(w.curProjectWidget->tree(), tree);
        QCOMPARE(fileBytes(env.path("kept.qvsc")), before);
    }

    void openKeepsTheScheduleWhenTheFileIsBad()
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        prompts.fileName = env.path("good.qvsc");
        Widget w;
        w.slotSaveAsDoc();
        QFile bad(env.path("bad.qvsc"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Only the first 40 bytes of a good schedule are kept, which gives a truncated file that
        // Open has to reject.
        bad.write(fileBytes(env.path("good.qvsc")).left(40));
        bad.close();

        ProjectTree *tree = w.curProjectWidget->tree();
        prompts.answer = QMessageBox::No;
        prompts.fileName = env.path("bad.qvsc");
        prompts.informations.clear();
        w.slotOpenDoc();
        QCOMPARE(prompts.informations.size(), 1);
        QVERIFY(prompts.informations.first().startsWith("Open failed,"));
        QVERIFY(prompts.informations.first().contains(env.path("bad.qvsc")));
        // After the failed open, the window still shows the same tree and still names good.qvsc as
        // its schedule.
        QCOMPARE(w.curProjectWidget->tree(), tree);
        QCOMPARE(AppContext::currentSchedulePath, env.path("good.qvsc"));

        // a cancelled open dialog changes nothing either
        prompts.fileName.clear();
        w.slotOpenDoc();
        QCOMPARE(w.curProjectWidget->tree(), tree);
    }

    void openMakesTheFirstDisplayWindowCurrent()
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        // Presses the dialog's OK handler so that adding a display window finishes without a
        // person. The cast assumes that every dialog in this test is a DisplaySettingsDialog.
        prompts.onDialog = [](QDialog *dialog) {
            static_cast<DisplaySettingsDialog *>(dialog)->sureBtnSlot();
            return dialog->result();
        };
        prompts.fileName = env.path("two.qvsc");
        {
            // This widget writes a schedule with two display windows to two.qvsc, which the widget
            // under test then opens.
            Widget author;
            author.slotAddDisplayWindow();
            author.slotSaveAsDoc();
        }
        Widget w;
        prompts.answer = QMessageBox::No;
        w.slotOpenDoc();
        QCOMPARE(tabNames(w), QStringList({Widget::displayWindowName(1), Widget::displayWindowName(2)}));
        const QString first = Widget::displayWindowName(1);
        QCOMPARE(w.curDisplayName, first);
        QVERIFY(w.displayWindowButtons.first()->isChecked());
        QVERIFY(!w.displayWindowButtons.last()->isChecked());
        QCOMPARE(w.currentPlayWinObject->name, first);
        QVERIFY(w.projectWidgets.value(first)->isVisibleTo(w.treeHolder));
        QVERIFY(!w.projectWidgets.value(Widget::displayWindowName(2))->isVisibleTo(w.treeHolder));
        // After opening, no common window and no media item is selected.
        QVERIFY(!w.curCommonWin && !w.curMedia);
        // What the property area shows is what the shown tree has selected: its root, the schedule page.
        ProjectTree *shown = w.projectWidgets.value(first)->tree();
        // The root item stands for the schedule page, and it must be the tree's current item, its
        // selection and the only page shown.
        QTreeWidgetItem *root = shown->topLevelItem(0);
        QCOMPARE(shown->curItem, root);
        QCOMPARE(shown->currentItem(), root);
        QCOMPARE(shown->selectedItems(), QList<QTreeWidgetItem *>{root});
        QVERIFY(w.scheduleSetupLabel->isVisibleTo(w.workArea));
        for (QWidget *page : std::initializer_list<QWidget *>{w.segmentSetupLabel(), w.timingSegmentSetupLabel(),
                                                              w.programSetupLabel(), w.commonWinSetupLabel()})
            QVERIFY(!page->isVisibleTo(w.workArea));
    }

    // A schedule without a display window leaves nothing shown to edit, and
    // the commands that act on a display window wait until there is one again.
    void aScheduleWithoutDisplayWindowsLeavesNothingToActOn()
    {
        TestEnvironment env;
        ScriptedPrompts prompts;
        prompts.answer = QMessageBox::No;
        QFile empty(env.path("empty.qvsc"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // The file is written by hand: a counter followed by a count of zero display windows.
        QDataStream(&empty) << qint32(3) << qint32(0); // the counter, no display window
        empty.close();
        Widget w;
        w.show();
        ProjectTree *tree = w.curProjectWidget->tree();
        // Selects an item three levels below the root so that a common window page is on screen
        // before the open.
        tree->curItem = tree->topLevelItem(0)->child(0)->child(0)->child(0);
        tree->slotSelectItemChecked();
        QVERIFY(w.commonWinSetupLabel()->isVisible());

        prompts.fileName = env.path("empty.qvsc");
        w.slotOpenDoc();
        // Opening the empty schedule leaves no tree, no display window and no button for one.
        QVERIFY(w.projectWidgets.isEmpty() && w.displayWindows.isEmpty() && w.displayWindowButtons.isEmpty());
        QVERIFY(!w.curCommonWin && !w.curProgram && !w.curMedia);
        for (QWidget *page : w.findChildren<PropertyPanel *>())
            QVERIFY2(!page->isVisible(), page->metaObject()->className());
        QCOMPARE(w.mediaTable()->rowCount(), 0);
        const QList<menuButton *> needADisplayWindow{
            w.playButton,          w.stopButton,    w.hideButton,           w.lockButton,
            w.backstageButton,     w.monitorButton, w.mainMenu->playButton, w.mainMenu->pauseButton,
            w.mainMenu->stopButton};
        for (menuButton *button : needADisplayWindow)
            QVERIFY2(!button->isEnabled(), qPrintable(button->caption));
        // The disabled look of the play button is kept so it can be compared with the enabled look
        // after New.
        const QImage faint = w.playButton->grab().toImage();
        // A press on a disabled button reaches no command: the captions stay.
        for (menuButton *button : {w.playButton, w.hideButton, w.lockButton}) {
            const QString caption = button->caption;
            // If a click on a disabled button reached its command, the caption would change, so an
            // unchanged caption shows that nothing ran.
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(button->caption, caption);
        }
        // The menu and its New button stay enabled, so the operator can still leave the empty
        // schedule.
        QVERIFY(w.menuToolButton->isEnabled() && w.mainMenu->newButton->isEnabled());
        // Nor does the start that opening at start-up arms claim to play.
        w.slotStartLast();
        QCOMPARE(w.playButton->caption, QStringLiteral("play"));
        QVERIFY(!w.isMinimized());

        // New, with No still set as the answer, makes a schedule with a display window, which
        // enables every button in the list again.
        w.slotNewDoc();
        for (menuButton *button : needADisplayWindow)
            QVERIFY2(button->isEnabled(), qPrintable(button->caption));
        QVERIFY(w.playButton->grab().toImage() != faint); // the operator sees the difference
        QVERIFY(w.scheduleSetupLabel->isVisible());
    }

    void playStartKeepsANamelessScheduleForRecovery()
    {
        TestEnvironment env;
        Widget w;
        // Stopping the preview of a schedule that has no name writes it to tmp.qvsc. That path is
        // then recorded as both the current and the last schedule, in memory and in setting.ini.
        w.slotStopCurPreview();
        const QString tmp = env.path("tmp.qvsc");
        QCOMPARE(AppContext::currentSchedulePath, tmp);
        QCOMPARE(AppContext::LastSchemePath, tmp);
        QVERIFY(QFile::exists(tmp));
        QCOMPARE(QSettings(env.path("setting.ini"), QSettings::IniFormat).value("LastSchemePath").toString(), tmp);
    }
};

QTEST_MAIN(DocumentCommandsTest)
#include "test_documentcommands.moc"
