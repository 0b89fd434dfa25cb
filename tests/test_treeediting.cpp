// Editing the schedule from the tree's context menus, reached by real right
// clicks: adds and their numbers, copy and paste, deletes and clears with
// their questions, the one forget step before records are freed, moves,
// and the owner names kept in step after renames and change notices.

#include "editor/CopyBuffer.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectTreeItem.h"
#include "editor/ProjectWidget.h"
#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "panels/SchedulePanel.h"
#include "panels/WindowPanel.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "shell/Widget.h"
#include "shell/dialogs/DisplaySettingsDialog.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/TreeProbe.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Entry = QAction *ProjectTree::*;

// The menu entries by a short name, for the tables below.
const QMap<QString, Entry> &entries()
{
    // Built once on the first call and shared by every test. Keys are the names written before '@'
    // in a step string. Values are pointers to members of ProjectTree, so `run` can read the
    // action from whichever tree is current. A name missing here fails the check in `run`.
    static const QMap<QString, Entry> map{
        {"add segment", &ProjectTree::addSegmentAction},
        {"add cycle", &ProjectTree::addCycleSegmentAction},
        {"add timing", &ProjectTree::addTimingSegmentAction},
        {"add copied segment", &ProjectTree::addCopiedSegmentAction},
        {"clear all", &ProjectTree::clearAllAction},
        {"add program", &ProjectTree::addProgramAction},
        {"copy segment", &ProjectTree::copySegmentAction},
        {"paste segment", &ProjectTree::pasteSegmentAction},
        {"segment up", &ProjectTree::moveupSegmentAction},
        {"segment down", &ProjectTree::movedownSegmentAction},
        {"delete segment", &ProjectTree::deleteSegmentAction},
        {"clear programs", &ProjectTree::clearProgramAction},
        {"add window", &ProjectTree::addWindowAction},
        {"program up", &ProjectTree::moveupProgramAction},
        {"program down", &ProjectTree::movedownProgramAction},
        {"copy program", &ProjectTree::copyProgramAction},
        {"paste program", &ProjectTree::pasteProgramAction},
        {"delete program", &ProjectTree::deleteProgramAction},
        {"add copied window", &ProjectTree::addCopiedWindowAction},
        {"clear windows", &ProjectTree::clearWindowAction},
        {"clear media", &ProjectTree::clearMediaAction},
        {"layer up", &ProjectTree::moveupLayerAction},
        {"layer down", &ProjectTree::movedownLayerAction},
        {"copy window", &ProjectTree::copyWindowAction},
        {"paste window", &ProjectTree::pasteWindowAction},
        {"delete window", &ProjectTree::deleteWindowAction},
        {"add clock", &ProjectTree::addAnalogClockAction},
        {"add text", &ProjectTree::addSimpleTextAction},
    };
    return map;
}

// Assumes the dialog being shown is a DisplaySettingsDialog. It presses the OK handler directly
// and returns the dialog's result, which is the value a scripted prompt's `onDialog` must hand
// back.
int pressOk(QDialog *dialog)
{
    static_cast<DisplaySettingsDialog *>(dialog)->sureBtnSlot();
    return dialog->result();
}

// The main window with its default schedule; questions are answered Yes.
struct Editor {
    // Members are built in declaration order and destroyed in reverse. So the environment and the
    // scripted prompts exist before the main window is built and still exist while it is torn
    // down.
    TestEnvironment env;
    ScriptedPrompts prompts;
    Widget w;

    // Clears the shared copy buffer and the global copied media item, so nothing copied in an
    // earlier test can be pasted here. Every question is answered Yes by default, so deletes and
    // clears go ahead unless a test changes the answer.
    Editor()
    {
        CopyBuffer::reset();
        copiedMedia = nullptr;
        prompts.answer = QMessageBox::Yes;
        w.show();
    }
    // Clears the copy buffer again, so pointers into this editor's records don't outlive it.
    ~Editor() { CopyBuffer::reset(); }

    // Looks the tree up afresh on each call through `curDisplayName`, so after a display window is
    // added or switched it returns the new current tree. This assumes `curDisplayName` names an
    // entry in `projectWidgets`; `value` gives null otherwise.
    ProjectTree *tree() const { return w.projectWidgets.value(w.curDisplayName)->tree(); }
    // The tests pass an empty path where they mean the top item, whose children are the segments,
    // and names joined by '/' to reach deeper items.
    QTreeWidgetItem *at(const QString &path) const { return itemAt(tree(), path); }

    // "entry@path": a right click on the item at path, choosing the entry.
    void run(const QString &step)
    {
        // The name is the text before the first '@', and the path is everything after it. For
        // example, "add window@General Segment1/Program1" gives "add window" and "General
        // Segment1/Program1", while "add segment@" gives an empty path.
        const QString name = step.section(QLatin1Char('@'), 0, 0);
        const QString path = step.section(QLatin1Char('@'), 1);
        QTreeWidgetItem *item = at(path);
        // A failed QVERIFY2 returns from `run` only. The calling test keeps going and is reported
        // as failed.
        QVERIFY2(item, qPrintable(step));
        QVERIFY2(entries().contains(name), qPrintable(step));
        // The entry is read from the current tree through the member pointer with `->*`, then
        // chosen from the item's context menu with the scripted prompts answering any question.
        chooseFromMenu(prompts, tree(), item, tree()->*entries().value(name));
    }
    void runAll(const QStringList &steps)
    {
        for (const QString &step : steps)
            run(step);
    }

    // `value(i)` gives null for an index out of range. `program()` then dereferences that null, so
    // it needs the segment to exist.
    GeneralObject *general(int i) const { return tree()->generalSegments.value(i); }
    ProgramObject *program(int segment, int i) const { return general(segment)->programs.value(i); }

    // Accepts the settings dialog that adding a display window opens, then makes any later dialog
    // reject itself. The tests read `curDisplayName` right after this call as the new window's
    // name.
    void addDisplayWindow()
    {
        prompts.onDialog = pressOk;
        w.slotAddDisplayWindow();
        prompts.onDialog = [](QDialog *) { return int(QDialog::Rejected); };
    }
};

// Keeps list order, so comparing the result with item texts checks order as well as membership.
QStringList namesOf(const QList<ProgramObject *> &records)
{
    QStringList names;
    for (const ProgramObject *record : records)
        names << record->name;
    return names;
}

QStringList namesOf(const QList<CommonWinObject *> &records)
{
    QStringList names;
    for (const CommonWinObject *record : records)
        names << record->name;
    return names;
}

// Programs stand in the tree in record order, windows in reverse record order.
void verifyRecordsFollowTheTree(ProjectTree *tree)
{
    // Walks the segment items under the top item. For each one it takes the programs of that
    // item's segment type whose `segmentName` matches the item text, and compares their names with
    // the child texts. Windows are compared after reversing: records W1, W2, W3 become W3, W2, W1,
    // the order new windows take in the tree. If the program check fails, QCOMPARE returns before
    // `programs.value(j)` could be null.
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QStringList generalItems;
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem *segmentItem = root->child(i);
        if (asProjectItem(segmentItem)->getItemType() == SegmentType::General)
            generalItems << segmentItem->text(0);
        QList<ProgramObject *> programs;
        for (ProgramObject *p : RecordLookup::programsOfType(tree->segmentLists(),
                                                             asProjectItem(segmentItem)->getItemType()))
            if (p->segmentName == segmentItem->text(0))
                programs << p;
        QCOMPARE(namesOf(programs), childTexts(segmentItem));
        for (int j = 0; j < segmentItem->childCount(); ++j) {
            QStringList windows = namesOf(programs.value(j)->windows);
            std::reverse(windows.begin(), windows.end());
            QCOMPARE(windows, childTexts(segmentItem->child(j)));
        }
    }
    // General records must follow the order of the General items among the top children. Cycle and
    // timing items between them are skipped.
    QStringList generalRecords;
    for (const GeneralObject *segment : tree->generalSegments)
        generalRecords << segment->name;
    QCOMPARE(generalRecords, generalItems);
}

// Compared with QVERIFY and `==`, since the four totals are only checked for equality.
struct Counts {
    int segments = 0, programs = 0, windows = 0, media = 0;
    bool operator==(const Counts &o) const
    {
        return segments == o.segments && programs == o.programs && windows == o.windows && media == o.media;
    }
};

// Adds to the given totals instead of resetting them, so `countAll` can sum every kind of segment
// of every tree into one `Counts`.
template <typename Segment>
void count(const QList<Segment *> &segments, Counts &c)
{
    for (const Segment *segment : segments) {
        ++c.segments;
        for (const ProgramObject *program : segment->programs) {
            ++c.programs;
            for (const CommonWinObject *window : program->windows) {
                ++c.windows;
                c.media += window->media.size();
            }
        }
    }
}

// Sums over every display window's tree and over its general, cycle and timing lists. A removal or
// paste in any of them shows up as a change.
Counts countAll(const Widget &w)
{
    Counts c;
    for (const ProjectWidget *panel : w.projectWidgets) {
        count(panel->tree()->generalSegments, c);
        count(panel->tree()->cycleSegments, c);
        count(panel->tree()->timingSegments, c);
    }
    return c;
}

// Every record pointer the main window, the trees and the areas keep is null
// or points into a live schedule.
void verifyNoPointerIntoFreedRecords(const Widget &w)
{
    // The live set is the union of `wholeSchedule()` over every tree. Each pointer is checked
    // against it as a plain `void` pointer, the tree item pointers included.
    RecordSet alive;
    for (const ProjectWidget *panel : w.projectWidgets)
        alive.unite(panel->tree()->wholeSchedule());
    // A pointer passes when it is null or found in the live set.
    auto ok = [&alive](const void *pointer) { return !pointer || alive.contains(pointer); };
    QVERIFY(ok(w.curGeneralSegment) && ok(w.curCycleSegment) && ok(w.curTimingSegment));
    QVERIFY(ok(w.curProgram) && ok(w.curCommonWin) && ok(w.curMedia));
    for (const QVLedMediaObject *item : w.curMediaList)
        QVERIFY(ok(item));
    QVERIFY(ok(copiedMedia));
    QVERIFY(ok(CopyBuffer::copiedSegmentItem) && ok(CopyBuffer::copiedGeneralSegment));
    QVERIFY(ok(CopyBuffer::copiedProgramItem) && ok(CopyBuffer::copiedProgram));
    QVERIFY(ok(CopyBuffer::copiedWindowItem) && ok(CopyBuffer::copiedWindow));
    for (const ProjectWidget *panel : w.projectWidgets) {
        const ProjectTree *t = panel->tree();
        QVERIFY(ok(t->curItem) && ok(t->lastClickedItem) && ok(t->newSegmentItem) && ok(t->newProgramItem));
        QVERIFY(ok(t->newWindowItem) && ok(t->curGeneralSegment) && ok(t->curCycleSegment));
        QVERIFY(ok(t->curTimingSegment) && ok(t->curProgram) && ok(t->curCommonWin) && ok(t->curMediaObject));
    }
    // Play areas are held to a stricter rule: an area's window record and each of its media items
    // must be live, and null is not allowed.
    for (const MainPlayBKLabel *display : w.displayWindows) {
        for (const CommonPlayWindow *area : display->playWindows) {
            QVERIFY(alive.contains(area->winObject));
            for (const QVLedMediaObject *item : area->mediaList)
                QVERIFY(alive.contains(item));
        }
    }
}

} // namespace

// Declared here and registered in `initTestCase`, so QSignalSpy can store the pointer argument of
// `sigAddProgram` and the test can read it back with `value<ProgramObject *>()`.
Q_DECLARE_METATYPE(ProgramObject *)

class TreeEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<ProgramObject *>(); }

    // Each row gives the steps to run, the path of the item whose children are checked, and the
    // child texts expected afterwards. The default schedule starts with General Segment1 holding
    // Program1, which holds Common Window1.
    void numbersAndPlaces_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("children");
        const QString g1 = "General Segment1", p1 = g1 + "/Program1";
        // Each kind numbers from 1 on its own, and each new segment goes last among the top
        // children.
        QTest::newRow("segments of each kind from 1")
            << QStringList{"add cycle@", "add timing@", "add segment@"} << QString()
            << QStringList{g1, "Cycle Inserted Segment1", "Timing Inserted Segment1", "General Segment2"};
        // the list size would give a second General Segment2, which could never be selected
        QTest::newRow("a name in use is passed over")
            << QStringList{"add segment@", "delete segment@" + g1, "add segment@"} << QString()
            << QStringList{"General Segment2", "General Segment3"};
        // Numbers are not reused. Program2 and Program3 are added, and Program3 is deleted, yet
        // the next add gives Program4 and not Program3.
        QTest::newRow("Program4 after a delete")
            << QStringList{"add program@" + g1, "add program@" + g1, "delete program@" + g1 + "/Program3",
                           "add program@" + g1}
            << g1 << QStringList{"Program1", "Program2", "Program4"};
        // Clearing every program doesn't restart the numbering either: after Program2 and Program3
        // are cleared away with Program1, the next add is Program4.
        QTest::newRow("Program4 after a clear")
            << QStringList{"add program@" + g1, "add program@" + g1, "clear programs@" + g1, "add program@" + g1}
            << g1 << QStringList{"Program4"};
        // Each added window goes above the others in the tree, so two adds to Program1 give Common
        // Window3, Common Window2, Common Window1.
        QTest::newRow("a new window stands first")
            << QStringList{"add window@" + p1, "add window@" + p1} << p1
            << QStringList{"Common Window3", "Common Window2", "Common Window1"};
        // An inserted segment's programs and windows number from 1 like the general segment's.
        QTest::newRow("programs of an inserted segment")
            << QStringList{"add timing@", "add program@Timing Inserted Segment1",
                           "add window@Timing Inserted Segment1/Program1"}
            << "Timing Inserted Segment1/Program1" << QStringList{"Common Window1"};
    }

    // After the steps, the test checks the children under `parent`, that records follow the tree
    // at every level, and that each general segment carries the current display window's name.
    void numbersAndPlaces()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, parent);
        QFETCH(QStringList, children);
        Editor e;
        e.runAll(steps);
        QCOMPARE(childTexts(e.at(parent)), children);
        verifyRecordsFollowTheTree(e.tree());
        // every record of the tree carries the display window's name
        for (const GeneralObject *segment : e.tree()->generalSegments)
            QCOMPARE(segment->displayName, e.w.curDisplayName);
    }

    // Adding a program emits `sigAddProgram` once, carrying the new record, which is second in the
    // segment's program list. Its item gets an icon and is expanded. An added window becomes the
    // first child item but is appended to the record list, at index 1. It carries the segment
    // type, program name and segment name of the place it was added.
    void addedItemsAndTheirRecords()
    {
        Editor e;
        ProjectTree *tree = e.tree();
        QSignalSpy programs(tree, &ProjectTree::sigAddProgram);
        e.run("add program@General Segment1");
        QCOMPARE(programs.count(), 1);
        QCOMPARE(programs.at(0).at(0).value<ProgramObject *>(), e.program(0, 1));
        QVERIFY(!e.at("General Segment1/Program2")->icon(0).isNull());
        QVERIFY(e.at("General Segment1/Program2")->isExpanded());

        e.run("add window@General Segment1/Program1");
        QCOMPARE(e.at("General Segment1/Program1")->child(0)->text(0), QStringLiteral("Common Window2"));
        const CommonWinObject *window = e.program(0, 0)->windows.value(1);
        QCOMPARE(window->name, QStringLiteral("Common Window2"));
        QCOMPARE(window->segmentType, QString(SegmentType::General));
        QCOMPARE(window->programName, QStringLiteral("Program1"));
        QCOMPARE(window->segmentName, QStringLiteral("General Segment1"));
    }

    // Media ids come from one counter per tree, shared across windows. The clock in Common Window1
    // gets 0, then the text and clock in Common Window2 get 1 and 2, and the counter is left at 3.
    void mediaIdsRunAcrossWindows()
    {
        Editor e;
        ProjectTree *tree = e.tree();
        e.run("add window@General Segment1/Program1");
        e.run("add clock@General Segment1/Program1/Common Window1");
        e.run("add text@General Segment1/Program1/Common Window2");
        e.run("add clock@General Segment1/Program1/Common Window2");
        const QList<CommonWinObject *> windows = e.program(0, 0)->windows;
        QCOMPARE(windows.value(0)->media.value(0)->id, 0);
        QCOMPARE(windows.value(1)->media.value(0)->id, 1);
        QCOMPARE(windows.value(1)->media.value(1)->id, 2);
        QCOMPARE(tree->mediaIdCounter, 3);
        const QVLedMediaObject *text = windows.value(1)->media.value(0);
        QCOMPARE(text->kind, QString(MediaKind::SimpleText));
        QCOMPARE(text->windowName, QStringLiteral("Common Window2"));
        QCOMPARE(text->displayName, e.w.curDisplayName);
        // the main window shows the window's rows, the new item last and current
        QCOMPARE(e.w.mediaTable()->rowCount(), 2);
        QCOMPARE(e.w.mediaTable()->currentRow(), 1);
        QCOMPARE(e.w.curMedia, windows.value(1)->media.value(1));
    }

    // After loading a segment whose Program5 holds Common Window3 and finishing the load, a menu
    // add gives Program6 and Common Window4. The new window stands first in the tree like any
    // added window.
    void loadedCountersGoOn()
    {
        Editor e;
        ProjectTree *tree = e.tree();
        const QString d = e.w.curDisplayName;
        tree->loadGeneralSegment("Loaded", d, false, {}, {}, Weekday::allDays(), true, {}, {}, 4);
        tree->loadProgram("Program5", SegmentType::General, d, Qt::black, {}, 1, {}, 0, 1, {}, 2);
        tree->loadCommonWindow("Common Window3", SegmentType::General, false, 0, Qt::red, 0, 0, 10, 10);
        tree->loadSegmentFinished();
        e.run("add program@Loaded");
        e.run("add window@Loaded/Program5");
        QCOMPARE(childTexts(e.at("Loaded")), QStringList({"Program5", "Program6"}));
        QCOMPARE(childTexts(e.at("Loaded/Program5")), QStringList({"Common Window4", "Common Window3"}));
    }

    // Pasting twice on General Segment1 makes -1 and then -2. Each paste's item goes right after
    // the clicked item, so -2 lands above -1, while the records are appended as -1 then -2. After
    // adding a display window and switching to it, the next copy is -3, and it takes the receiving
    // window's display name down to its windows.
    void copiesAreNamedAndPlaced()
    {
        Editor e;
        const QString g1 = "General Segment1";
        e.runAll({"copy segment@" + g1, "paste segment@" + g1, "paste segment@" + g1});
        QCOMPARE(childTexts(e.at("")), QStringList({g1, g1 + "-2", g1 + "-1"}));
        QCOMPARE(e.tree()->generalSegments.value(1)->name, g1 + "-1"); // records go last
        QCOMPARE(e.tree()->curItem, e.at(g1 + "-2"));
        QCOMPARE(e.w.curGeneralSegment, e.tree()->generalSegments.value(2)); // selected as a click would

        // the counter is one for every tree
        e.addDisplayWindow();
        e.run("add copied segment@");
        const GeneralObject *other = e.tree()->generalSegments.last();
        QCOMPARE(other->name, g1 + "-3");
        QCOMPARE(other->displayName, e.w.curDisplayName);
        QCOMPARE(other->programs.value(0)->windows.value(0)->displayName, e.w.curDisplayName);
        QCOMPARE(childTexts(e.at(g1 + "-3")), QStringList{"Program1"});
    }

    // Program2 is added, so the segment's next program number is 3, and the pasted program becomes
    // Program1-3. It goes last because it was pasted on the last program. With three windows, the
    // next window number is 4, so the window copy is Common Window2-4. It stands just below Common
    // Window2 in the tree and just after it in the record list, since the two lists run in
    // opposite orders.
    void programAndWindowCopiesTakeTheReceiversCounter()
    {
        Editor e;
        const QString g1 = "General Segment1", p1 = g1 + "/Program1";
        e.runAll({"add program@" + g1, "copy program@" + p1, "paste program@" + g1 + "/Program2"});
        QCOMPARE(childTexts(e.at(g1)), QStringList({"Program1", "Program2", "Program1-3"}));
        const ProgramObject *copy = e.program(0, 2);
        QCOMPARE(copy->name, QStringLiteral("Program1-3"));
        QCOMPARE(copy->windowCounter, 1); // its windows keep their names and numbering
        QCOMPARE(copy->windows.value(0)->name, QStringLiteral("Common Window1"));
        QCOMPARE(copy->windows.value(0)->programName, QStringLiteral("Program1-3"));
        // The pasted program's window is a new record and not the source's.
        QVERIFY(copy->windows.value(0) != e.program(0, 0)->windows.value(0));
        QVERIFY(e.at(g1 + "/Program1-3")->icon(0).isNull());

        e.runAll({"add window@" + p1, "add window@" + p1, "copy window@" + p1 + "/Common Window2",
                  "paste window@" + p1 + "/Common Window2"});
        QCOMPARE(childTexts(e.at(p1)),
                 QStringList({"Common Window3", "Common Window2", "Common Window2-4", "Common Window1"}));
        QCOMPARE(namesOf(e.program(0, 0)->windows),
                 QStringList({"Common Window1", "Common Window2", "Common Window2-4", "Common Window3"}));
        QCOMPARE(e.w.curCommonWin, e.program(0, 0)->windows.value(2)); // the copy is selected
    }

    // Each paste puts its item and its record where the menu entry says: right after the
    // selected one, or last; the items made for a copy's children follow its records' order.
    void pastesStandWhereTheirEntrySays_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<int>("recordIndex");
        // Each row gives the steps, the path of the copy, its index among the sibling items, and
        // its index among the sibling records. For example, copying Common Window3 and pasting on
        // Common Window2 gives a tree of 3, 2, 3-4, 1 (index 2) and records of 1, 2, 3-4, 3 (index
        // 2). The suffix 4 comes from the three windows already made, and -3 on programs from
        // Program2.
        const QString g1 = "General Segment1", p1 = g1 + "/Program1";
        // Before each row: General Segment1 and 2; Program1 (windows 3, 2, 1 in the tree,
        // 1, 2, 3 in its record) and Program2 in General Segment1.
        QTest::newRow("paste segment") << QStringList{"copy segment@" + g1, "paste segment@" + g1} << g1 + "-1" << 1
                                       << 2;
        QTest::newRow("add copied segment")
            << QStringList{"copy segment@General Segment2", "add copied segment@"} << "General Segment2-1" << 2 << 2;
        QTest::newRow("paste program") << QStringList{"copy program@" + p1, "paste program@" + p1}
                                       << g1 + "/Program1-3" << 1 << 1;
        QTest::newRow("paste program after the last")
            << QStringList{"copy program@" + p1, "paste program@" + g1 + "/Program2"} << g1 + "/Program1-3" << 2 << 2;
        QTest::newRow("add copied window")
            << QStringList{"copy window@" + p1 + "/Common Window2", "add copied window@" + p1}
            << p1 + "/Common Window2-4" << 3 << 3;
        QTest::newRow("paste window")
            << QStringList{"copy window@" + p1 + "/Common Window3", "paste window@" + p1 + "/Common Window2"}
            << p1 + "/Common Window3-4" << 2 << 2;
        // Pasted on the top item, Common Window3: the copy's item is second, at index 1, while its
        // record follows Common Window3's record at index 2, giving 3.
        QTest::newRow("paste window after the top item")
            << QStringList{"copy window@" + p1 + "/Common Window1", "paste window@" + p1 + "/Common Window3"}
            << p1 + "/Common Window1-4" << 1 << 3;
    }

    // The number of '/' in the copy's path tells its level: 0 for a segment, 1 for a program, more
    // for a window. The sibling records to search are chosen by that level. A paste must also make
    // the copy current.
    void pastesStandWhereTheirEntrySays()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, copy);
        QFETCH(int, itemIndex);
        QFETCH(int, recordIndex);
        Editor e;
        const QString g1 = "General Segment1", p1 = g1 + "/Program1";
        e.runAll({"add segment@", "add program@" + g1, "add window@" + p1, "add window@" + p1});
        e.runAll(steps);

        QTreeWidgetItem *item = e.at(copy);
        QVERIFY(item);
        QCOMPARE(e.tree()->curItem, item);
        QCOMPARE(item->parent()->indexOfChild(item), itemIndex);
        const QString name = item->text(0);
        QStringList siblings;
        switch (copy.count(QLatin1Char('/'))) {
        case 0:
            for (const GeneralObject *segment : e.tree()->generalSegments)
                siblings << segment->name;
            break;
        case 1:
            siblings = namesOf(e.general(0)->programs);
            break;
        default:
            siblings = namesOf(e.program(0, 0)->windows);
        }
        QCOMPARE(siblings.indexOf(name), recordIndex);

        // the items under a pasted segment or program stand in its records' order
        const auto verifyWindows = [](QTreeWidgetItem *programItem, const ProgramObject *program) {
            // A failed check here returns from the lambda only, and the test goes on to the next
            // program.
            QVERIFY(program);
            QCOMPARE(childTexts(programItem), namesOf(program->windows));
        };
        if (copy.count(QLatin1Char('/')) == 1) {
            verifyWindows(item, e.general(0)->programs.value(recordIndex));
            // Program1 holds three windows before each row, so a pasted copy of it must have three
            // window items. Unlike added windows, these items follow the records' order without
            // reversing.
            QCOMPARE(item->childCount(), 3);
        } else if (copy.count(QLatin1Char('/')) == 0) {
            // For a segment copy, the record is fetched by its expected index, and each program
            // item under it is checked the same way.
            const GeneralObject *segment = e.general(recordIndex);
            QCOMPARE(childTexts(item), namesOf(segment->programs));
            for (int i = 0; i < item->childCount(); ++i)
                verifyWindows(item->child(i), segment->programs.value(i));
        }
    }

    // The source window's three media get ids 0, 1 and 2. With the counter set to 10 before the
    // paste, the copy's media become 10, 11 and 12, and the counter ends at 13. The source keeps
    // its ids, and each copied item takes the copy's window name. One window existed, so the copy
    // is Common Window1-2, placed last by "add copied window".
    void aWindowCopyNumbersItsMediaFromTheReceivingTree()
    {
        Editor e;
        const QString w1 = "General Segment1/Program1/Common Window1";
        e.runAll({"add clock@" + w1, "add text@" + w1, "add clock@" + w1, "copy window@" + w1});
        e.tree()->mediaIdCounter = 10;
        e.run("add copied window@General Segment1/Program1");
        const CommonWinObject *copy = e.program(0, 0)->windows.last();
        QCOMPARE(copy->name, QStringLiteral("Common Window1-2"));
        QList<int> ids, sourceIds;
        for (const QVLedMediaObject *item : copy->media) {
            ids << item->id;
            QCOMPARE(item->windowName, copy->name);
        }
        for (const QVLedMediaObject *item : e.program(0, 0)->windows.first()->media)
            sourceIds << item->id;
        QCOMPARE(ids, (QList<int>{10, 11, 12}));
        QCOMPARE(sourceIds, (QList<int>{0, 1, 2}));
        QCOMPARE(e.tree()->mediaIdCounter, 13);
        QCOMPARE(childTexts(e.at("General Segment1/Program1")).last(), QStringLiteral("Common Window1-2"));
    }

    // A segment copy keeps its kind wherever it is pasted. A window copy takes the receiving
    // program's segment type and segment name.
    void copiesAcrossKinds()
    {
        Editor e;
        e.runAll({"add cycle@", "add cycle@", "add timing@", "add program@Timing Inserted Segment1",
                  "add window@Timing Inserted Segment1/Program1"});
        // a cycle segment pasted by a general one: its item follows the general one, its record is the last cycle
        e.runAll({"copy segment@Cycle Inserted Segment1", "paste segment@General Segment1"});
        QCOMPARE(childTexts(e.at("")).value(1), QStringLiteral("Cycle Inserted Segment1-1"));
        QCOMPARE(e.tree()->cycleSegments.size(), 3);
        QCOMPARE(e.tree()->cycleSegments.last()->name, QStringLiteral("Cycle Inserted Segment1-1"));
        QCOMPARE(e.tree()->generalSegments.size(), 1);

        // a window of a timing segment pasted into a general program takes the general type
        e.runAll({"copy window@Timing Inserted Segment1/Program1/Common Window1",
                  "add copied window@General Segment1/Program1"});
        QCOMPARE(e.program(0, 0)->windows.last()->segmentType, QString(SegmentType::General));
        QCOMPARE(e.program(0, 0)->windows.last()->segmentName, QStringLiteral("General Segment1"));

        // a timing copy keeps its time points when the source loses its own
        TimingObject *source = e.tree()->timingSegments.first();
        // The point is appended to the source after the copies above and before the timing copy is
        // made.
        auto *point = new TimePoint;
        point->time = QTime(8, 30);
        source->timePoints << point;
        e.runAll({"copy segment@Timing Inserted Segment1", "add copied segment@"});
        TimingObject *copy = e.tree()->timingSegments.last();
        QVERIFY(copy != source);
        // The list is cleared after the delete, so the source no longer holds pointers to freed
        // points. If the copy still has a valid point afterwards, it must own its own TimePoint
        // objects.
        qDeleteAll(source->timePoints);
        source->timePoints.clear();
        QCOMPARE(copy->timePoints.size(), 1);
        QCOMPARE(copy->timePoints.value(0)->time, QTime(8, 30));
    }

    // Every paste entry is tried with nothing copied. Besides leaving the schedule as it was, a
    // paste with no copy must not take a number: the segment copy counter stays 0, and Program1's
    // window counter stays 1.
    void pasteWithNothingCopiedChangesNothing()
    {
        Editor e;
        const QStringList before = treeOutline(e.at(""));
        const Counts counts = countAll(e.w);
        e.runAll({"paste segment@General Segment1", "add copied segment@", "paste program@General Segment1/Program1",
                  "add copied window@General Segment1/Program1",
                  "paste window@General Segment1/Program1/Common Window1"});
        QCOMPARE(treeOutline(e.at("")), before);
        QVERIFY(countAll(e.w) == counts);
        QCOMPARE(CopyBuffer::segmentCopyCounter, 0);
        QCOMPARE(e.program(0, 0)->windowCounter, 1);
    }

    void theForgetStepRunsBeforeRecordsAreFreed_data()
    {
        // which copies survive the removal: segment, program, window (the media item never does)
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QString>("survivors");
        // The survivor letters are S for segment, P for program and W for window. Clearing General
        // Segment1's programs frees Program1, with its window and clock, but the segment record
        // survives.
        QTest::newRow("clear all") << "clear all@" << "";
        QTest::newRow("clear programs") << "clear programs@General Segment1" << "S";
        QTest::newRow("clear windows") << "clear windows@General Segment1/Program1" << "SP";
        QTest::newRow("clear media") << "clear media@General Segment1/Program1/Common Window1" << "SPW";
        QTest::newRow("delete segment") << "delete segment@General Segment1" << "";
        QTest::newRow("delete program") << "delete program@General Segment1/Program1" << "S";
        QTest::newRow("delete window") << "delete window@General Segment1/Program1/Common Window1" << "SP";
        QTest::newRow("delete media") << "media" << "SPW";
        // "display", "new" and "open" are handled by the test itself and do not go through a tree
        // menu. Deleting the first display window, starting a new document and reopening a saved
        // one each leave no copy alive.
        QTest::newRow("delete display window") << "display" << "";
        QTest::newRow("new") << "new" << "";
        QTest::newRow("open") << "open" << "";
    }

    // One clock is added to Common Window1, then the segment, program, window and clock are all
    // copied before the removal. The first display name is kept so the "display" row can switch
    // back to that window and delete it.
    void theForgetStepRunsBeforeRecordsAreFreed()
    {
        QFETCH(QString, removal);
        QFETCH(QString, survivors);
        Editor e;
        const QString w1 = "General Segment1/Program1/Common Window1";
        e.runAll({"add clock@" + w1, "copy segment@General Segment1", "copy program@General Segment1/Program1",
                  "copy window@" + w1});
        e.w.slotCopyCommonItem();
        QVERIFY(copiedMedia && CopyBuffer::copiedSegmentItem && CopyBuffer::copiedProgram && CopyBuffer::copiedWindow);
        const QString first = e.w.curDisplayName;

        if (removal == "media") {
            e.w.slotDeleteCommonItem();
        } else if (removal == "display") {
            e.addDisplayWindow();
            e.w.slotDisplayWindowChecked(first);
            e.w.slotDeleteDisplayWindow();
        } else if (removal == "new") {
            e.prompts.answer = QMessageBox::No; // "save first?" No: nothing saved
            e.w.slotNewDoc();
        } else if (removal == "open") {
            e.prompts.fileName = e.env.path("kept.qvsc"); // saved first, then opened again
            e.w.slotOpenDoc();
        } else {
            e.run(removal);
        }

        // A segment copy is two pointers, the item and the record, and both must survive or go
        // together.
        QCOMPARE(CopyBuffer::copiedSegmentItem != nullptr, survivors.contains('S'));
        QCOMPARE(CopyBuffer::copiedGeneralSegment != nullptr, survivors.contains('S'));
        QCOMPARE(CopyBuffer::copiedProgram != nullptr, survivors.contains('P'));
        QCOMPARE(CopyBuffer::copiedWindow != nullptr, survivors.contains('W'));
        QVERIFY(!copiedMedia); // every removal here takes the copied item along
        verifyNoPointerIntoFreedRecords(e.w);

        // a later paste of what went makes nothing (and reads nothing freed)
        const Counts counts = countAll(e.w);
        ProjectTree *tree = e.tree();
        // The slot is called directly with the top item current, as the "add copied segment" entry
        // would do, to show that a dropped segment copy is not pasted.
        if (!survivors.contains('S')) {
            tree->curItem = tree->rootItem;
            tree->addCopyedTimesSlot();
        }
        if (!survivors.contains('W')) {
            // After "clear all" or a whole reset, the top item may have no segment or no program.
            // Then there is no program to paste a window into, and that paste is skipped.
            if (QTreeWidgetItem *program = tree->rootItem->child(0) ? tree->rootItem->child(0)->child(0) : nullptr) {
                tree->curItem = program;
                tree->addCopiedWindowSlot();
            }
        }
        // The media paste uses the global copied item, which every row has cleared, so the totals
        // must stay the same.
        e.w.slotPasteCommonItem();
        QVERIFY(countAll(e.w) == counts);
    }

    // Each case pairs a step with the exact question text it must ask. Two rows are made per case:
    // one answering No and one answering with no button.
    void noAndEscapeChangeNothing_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("answer");
        const struct {
            const char *step;
            const char *question;
        } cases[] = {
            {"clear all@", "Are you sure to delete all the segments?"},
            {"clear programs@General Segment1", "Are you sure to delete all the program pages of the current segment?"},
            {"clear windows@General Segment1/Program1", "Are you sure to clear all the windows of current program page?"},
            {"clear media@General Segment1/Program1/Common Window1",
             "Are you sure to delete all the media of the current window?"},
            {"delete segment@General Segment1", "Are you sure to delete the current segment?"},
            {"delete program@General Segment1/Program1", "Are you sure to delete the current program page?"},
            {"delete window@General Segment1/Program1/Common Window1", "Are you sure to delete the current window?"},
            {"media", "Are you sure to delete the selected media?"},
        };
        for (const auto &c : cases) {
            QTest::newRow(qPrintable(QString(c.step) + " No")) << c.step << c.question << int(QMessageBox::No);
            // Escape or the close button: the box answers with no button at all
            QTest::newRow(qPrintable(QString(c.step) + " Escape"))
                << c.step << c.question << int(QMessageBox::NoButton);
        }
    }

    // Before the question, a clock is added to Common Window1 and the window and clock are copied.
    // After the answer, the last question asked must match the row's text, and the tree, totals,
    // play areas, copies and media table must all be as they were. This includes no
    // `clearSegmentObj` signal.
    void noAndEscapeChangeNothing()
    {
        QFETCH(QString, step);
        QFETCH(QString, question);
        QFETCH(int, answer);
        Editor e;
        const QString w1 = "General Segment1/Program1/Common Window1";
        e.runAll({"add clock@" + w1, "copy window@" + w1});
        e.w.slotCopyCommonItem();
        const QStringList outline = treeOutline(e.at(""));
        const Counts counts = countAll(e.w);
        QSignalSpy areasGo(e.tree(), &ProjectTree::clearSegmentObj);
        const int areas = e.w.displayWindows.first()->playWindows.size();

        // The answer is stored as an int in the data table and cast back to a button here.
        e.prompts.answer = QMessageBox::StandardButton(answer);
        if (step == "media")
            e.w.slotDeleteCommonItem();
        else
            e.run(step);
        QCOMPARE(e.prompts.questions.value(e.prompts.questions.size() - 1), question);
        QCOMPARE(treeOutline(e.at("")), outline);
        QVERIFY(countAll(e.w) == counts);
        QCOMPARE(areasGo.count(), 0);
        QCOMPARE(e.w.displayWindows.first()->playWindows.size(), areas);
        QVERIFY(CopyBuffer::copiedWindow && copiedMedia);
        QCOMPARE(e.w.mediaTable()->rowCount(), 1);
    }

    // With Program1 to Program3, deleting Program2 selects Program1 in both the tree and the main
    // window. Once the segment has no programs, the segment itself becomes current. Deleting the
    // last segment selects the top item, shows the schedule setup label and empties the general
    // list.
    void deletesSelectWhatFollows()
    {
        Editor e;
        const QString g1 = "General Segment1";
        e.runAll({"add program@" + g1, "add program@" + g1, "delete program@" + g1 + "/Program2"});
        QCOMPARE(e.tree()->curItem, e.at(g1 + "/Program1")); // the first remaining program
        QCOMPARE(e.w.curProgram, e.program(0, 0));
        e.runAll({"delete program@" + g1 + "/Program1", "delete program@" + g1 + "/Program3"});
        QCOMPARE(e.tree()->curItem, e.at(g1)); // the segment, once it has none
        QCOMPARE(e.w.curGeneralSegment, e.general(0));
        e.run("delete segment@" + g1);
        QCOMPARE(e.tree()->curItem, e.at(""));
        QVERIFY(!e.w.scheduleSetupLabel->isHidden());
        QVERIFY(e.tree()->generalSegments.isEmpty());
    }

    // The default schedule has one play area. Deleting its program emits `deleteProgramObj` once
    // and leaves the display with no areas.
    void deletesDropTheirPlayAreasFirst()
    {
        Editor e;
        ProjectTree *tree = e.tree();
        MainPlayBKLabel *display = e.w.displayWindows.first();
        QCOMPARE(display->playWindows.size(), 1);
        QSignalSpy programGoes(tree, &ProjectTree::deleteProgramObj);
        e.run("delete program@General Segment1/Program1");
        QCOMPARE(programGoes.count(), 1);
        QVERIFY(display->playWindows.isEmpty());
    }

    // The main window's and tree's current window are cleared, so the clear can only find its
    // window from the item whose menu was used. Only Common Window1's clock goes; Common Window2
    // keeps its own. The media table ends with no rows.
    void clearMediaActsOnTheWindowWhoseMenuWasUsed()
    {
        Editor e;
        const QString p1 = "General Segment1/Program1";
        e.runAll({"add window@" + p1, "add clock@" + p1 + "/Common Window1", "add clock@" + p1 + "/Common Window2"});
        // what the main window shows is not what the menu was opened on
        e.w.curCommonWin = nullptr;
        e.tree()->curCommonWin = nullptr;
        e.run("clear media@" + p1 + "/Common Window1");
        QVERIFY(e.program(0, 0)->windows.value(0)->media.isEmpty());
        QCOMPARE(e.program(0, 0)->windows.value(1)->media.size(), 1);
        QCOMPARE(e.w.mediaTable()->rowCount(), 0);
    }

    // The setup gives General Segment1 then Timing Inserted Segment1 at the top, and Program1 and
    // Program2 in the general segment. Program1 shows Common Window2 above Common Window1. Each
    // row moves an item already at the end it would move toward.
    void movesAtTheEndsDoNothing_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("first segment up") << "segment up@General Segment1";
        QTest::newRow("last segment down") << "segment down@Timing Inserted Segment1";
        QTest::newRow("first program up") << "program up@General Segment1/Program1";
        QTest::newRow("last program down") << "program down@General Segment1/Program2";
        QTest::newRow("top window up") << "layer up@General Segment1/Program1/Common Window2";
        QTest::newRow("bottom window down") << "layer down@General Segment1/Program1/Common Window1";
    }

    // A move at an end must leave the outline as it was, emit no layer signal and keep records in
    // tree order.
    void movesAtTheEndsDoNothing()
    {
        QFETCH(QString, step);
        Editor e;
        e.runAll({"add timing@", "add program@General Segment1", "add window@General Segment1/Program1"});
        const QStringList outline = treeOutline(e.at(""));
        QSignalSpy up(e.tree(), &ProjectTree::sigMoveupCommonWin);
        QSignalSpy down(e.tree(), &ProjectTree::sigMovedownCommonWin);
        e.run(step);
        QCOMPARE(treeOutline(e.at("")), outline);
        QCOMPARE(up.count() + down.count(), 0);
        verifyRecordsFollowTheTree(e.tree());
    }

    // At the start the items are General Segment1, Cycle Inserted Segment1 and General Segment2.
    void segmentAndProgramMovesReorderTheirRecords()
    {
        Editor e;
        e.runAll({"add cycle@", "add segment@"}); // General Segment1, Cycle Inserted Segment1, General Segment2
        // past the cycle item: the general list keeps its order
        e.run("segment up@General Segment2");
        QCOMPARE(childTexts(e.at("")),
                 QStringList({"General Segment1", "General Segment2", "Cycle Inserted Segment1"}));
        verifyRecordsFollowTheTree(e.tree());
        // past a general item: the general list follows
        e.run("segment up@General Segment2");
        QCOMPARE(e.general(0)->name, QStringLiteral("General Segment2"));
        QVERIFY(e.at("General Segment2")->isExpanded());
        // the last general segment down past a cycle item, then the end
        e.runAll({"segment down@General Segment1", "segment down@General Segment1"});
        QCOMPARE(childTexts(e.at("")),
                 QStringList({"General Segment2", "Cycle Inserted Segment1", "General Segment1"}));
        verifyRecordsFollowTheTree(e.tree());

        // General Segment1 is now second in the general list, so its programs are read at index 1.
        // Moving Program3 up swaps it with Program2 in the records.
        e.runAll({"add program@General Segment1", "add program@General Segment1",
                  "program up@General Segment1/Program3"});
        QCOMPARE(namesOf(e.general(1)->programs), QStringList({"Program1", "Program3", "Program2"}));
        verifyRecordsFollowTheTree(e.tree());
    }

    // Program1 has Common Window2 over Common Window1, and Program2 has two windows. Together with
    // the area that exists from the start, the clicks give four areas.
    void aLayerMoveRestacksTheAreasOfItsProgram()
    {
        Editor e;
        const QString g1 = "General Segment1", p1 = g1 + "/Program1", p2 = g1 + "/Program2";
        e.runAll({"add window@" + p1, "add program@" + g1, "add window@" + p2, "add window@" + p2});
        // selecting each window makes its area
        for (const QString &path : {p1 + "/Common Window2", p2 + "/Common Window1", p2 + "/Common Window2"})
            clickItem(e.tree(), e.at(path));
        MainPlayBKLabel *display = e.w.displayWindows.first();
        auto areaOf = [display](const CommonWinObject *window) {
            for (CommonPlayWindow *area : display->playWindows)
                if (area->winObject == window)
                    return area;
            return static_cast<CommonPlayWindow *>(nullptr);
        };
        const QList<CommonWinObject *> windows2 = e.program(0, 1)->windows;
        CommonPlayWindow *p2w1 = areaOf(windows2.value(0)), *p2w2 = areaOf(windows2.value(1));
        QVERIFY(p2w1 && p2w2);
        QCOMPARE(display->playWindows.size(), 4);
        const int p1Areas = display->playWindows.indexOf(areaOf(e.program(0, 0)->windows.value(0)));

        QSignalSpy down(e.tree(), &ProjectTree::sigMovedownCommonWin);
        // The display's children list is Qt's stacking order, where a later widget paints over an
        // earlier one. After this move, Program2's Common Window2 area sits just before its Common
        // Window1 area, in both the area list and that stacking. The records keep their order, and
        // Program1's area keeps its place.
        e.run("layer down@" + p2 + "/Common Window2"); // from the top: now under Common Window1
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(0).toInt(), 0);
        QCOMPARE(childTexts(e.at(p2)), QStringList({"Common Window1", "Common Window2"}));
        QCOMPARE(e.program(0, 1)->windows, windows2); // records keep their order
        QCOMPARE(display->playWindows.indexOf(p2w2) + 1, display->playWindows.indexOf(p2w1));
        QObjectList stacking = display->children();
        QVERIFY(stacking.indexOf(p2w2) < stacking.indexOf(p2w1));
        QCOMPARE(display->playWindows.indexOf(areaOf(e.program(0, 0)->windows.value(0))), p1Areas);

        // Moving it back up puts its area just after the other in both lists again.
        e.run("layer up@" + p2 + "/Common Window2");
        QCOMPARE(display->playWindows.indexOf(p2w2), display->playWindows.indexOf(p2w1) + 1);
        stacking = display->children();
        QVERIFY(stacking.indexOf(p2w2) > stacking.indexOf(p2w1));
    }

    // The first display window is renamed through its settings dialog while a second display
    // window exists. The new name must reach that window's tree and every record under it, media
    // included, while the other tree keeps its own name. The renamed tree's items must still
    // select and play.
    void aRenamedDisplayWindowKeepsItsSchedule()
    {
        Editor e;
        const QString a = e.w.curDisplayName;
        e.run("add clock@General Segment1/Program1/Common Window1");
        e.addDisplayWindow();
        const QString other = e.w.curDisplayName;
        e.w.slotDisplayWindowChecked(a);
        // Replaces the scripted dialog answer: it types the new name, then presses OK.
        e.prompts.onDialog = [](QDialog *dialog) {
            static_cast<DisplaySettingsDialog *>(dialog)->nameEdit->setText("Renamed");
            return pressOk(dialog);
        };
        e.w.slotDisplayWindowSetting();
        QCOMPARE(e.w.curDisplayName, QStringLiteral("Renamed"));
        ProjectTree *tree = e.tree();
        QCOMPARE(tree->displayName, QStringLiteral("Renamed"));
        const CommonWinObject *window = e.program(0, 0)->windows.value(0);
        QCOMPARE(e.general(0)->displayName, QStringLiteral("Renamed"));
        QCOMPARE(e.program(0, 0)->displayName, QStringLiteral("Renamed"));
        QCOMPARE(window->displayName, QStringLiteral("Renamed"));
        QCOMPARE(window->media.value(0)->displayName, QStringLiteral("Renamed"));
        const ProjectTree *otherTree = e.w.projectWidgets.value(other)->tree();
        QCOMPARE(otherTree->displayName, other);
        QCOMPARE(otherTree->generalSegments.value(0)->displayName, other);

        // its items still select, and it still plays
        clickItem(tree, e.at("General Segment1/Program1"));
        clickItem(tree, e.at("General Segment1/Program1/Common Window1"));
        QCOMPARE(e.w.curCommonWin, window);
        e.w.slotOverallPlay();
        QVERIFY(tree->playing);
        QVERIFY(e.w.realPlayDisplayNames.contains("Renamed"));
        e.w.slotOverallStop();
        QVERIFY(!tree->playing);
    }

    // After adding a display window, `e.tree()` is that new window's tree, so `other` and
    // `otherProgram` belong to it. The test then switches display windows. A segment rename with
    // its notice must reach the segment names of the program, window and media below it. A program
    // rename must reach the window and its media.
    void changeNoticesRenameTheRecordsBelow()
    {
        Editor e;
        e.run("add clock@General Segment1/Program1/Common Window1");
        e.addDisplayWindow();
        ProjectTree *other = e.tree();
        ProgramObject *otherProgram = other->generalSegments.value(0)->programs.value(0);
        e.w.slotDisplayWindowChecked(Widget::displayWindowName(1));
        GeneralObject *segment = e.general(0);
        ProgramObject *program = e.program(0, 0);
        const CommonWinObject *window = program->windows.value(0);

        segment->name = "Morning";
        emit e.w.sigSegmentChanged(segment);
        QCOMPARE(program->segmentName, QStringLiteral("Morning"));
        QCOMPARE(window->segmentName, QStringLiteral("Morning"));
        QCOMPARE(window->media.value(0)->segmentName, QStringLiteral("Morning"));
        program->name = "Opening";
        emit e.w.sigProgramChanged(program);
        QCOMPARE(window->programName, QStringLiteral("Opening"));
        QCOMPARE(window->media.value(0)->programName, QStringLiteral("Opening"));
        // another display window's records are never touched, and no item text changes
        QCOMPARE(otherProgram->segmentName, QStringLiteral("General Segment1"));
        QVERIFY(e.at("General Segment1/Program1"));
        // a record that is not in the tree's lists changes nothing
        GeneralObject stranger;
        emit e.w.sigSegmentChanged(&stranger);
    }
};

// Builds the application and runs each private slot as a test. Including the moc output is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TreeEditingTest)
#include "test_treeediting.moc"
