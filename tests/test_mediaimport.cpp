// "Add Media" -> "File": which files become which items, their owner names,
// ids and signals, text files, and an Office document that cannot be
// converted in the middle of an import.

#include "editor/MediaFileImport.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectTreeItem.h"
#include "editor/ProjectWidget.h"
#include "model/KindNames.h"
#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "platform/OfficeConverter.h"
#include "shell/Prodoc.h"
#include "shell/Widget.h"
#include "support/HostileProbes.h"
#include "support/RefusingConverter.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

Q_DECLARE_METATYPE(QVLedMediaObject *)

namespace {

// A main window with its project tree, built on a scratch environment and scripted prompts. env
// and prompts are declared before w, so they exist while the widget is built and outlive it when
// it is destroyed.
struct Fixture
{
    TestEnvironment env;
    ScriptedPrompts prompts;
    Widget w;
    ProjectTree *tree;
    CommonWinObject *window;

    // tree may be set from w here because members are built in declaration order, and w comes
    // before tree.
    Fixture() : tree(w.curProjectWidget->tree())
    {
        window = tree->generalSegments.first()->programs.first()->windows.first();
        // Import adds to the window of the current item, so the fixture points it at the default
        // window's item, three levels below the root.
        tree->curItem = tree->rootItem->child(0)->child(0)->child(0); // the default window's item
    }

    // Writes the bytes into the scratch folder and returns the full path, ready for
    // prompts.fileNames.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(env.path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return env.path(name);
    }
};

} // namespace

class MediaImportTest : public QObject
{
    Q_OBJECT

private slots:
    // Registers at run time the pointer type that Q_DECLARE_METATYPE made usable in a QVariant.
    void initTestCase() { qRegisterMetaType<QVLedMediaObject *>(); }

    // Each row is a path and the kind it should import as. The suffix is matched without regard to
    // case, and a dot in a folder name gives no suffix. In "budget.2026.xlsx" the part after the
    // last dot decides.
    void kindBySuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind"); // empty: no item
        QTest::newRow("upper case video") << "/clips/CLIP.MP4" << "video";
        QTest::newRow("mixed case picture") << "/photos/photo.Jpg" << "image";
        QTest::newRow("upper case text") << "/notes/notes.TXT" << "txt";
        QTest::newRow("vob is offered but not taken") << "/clips/b.vob" << "";
        QTest::newRow("a dot in a folder only") << "D:/media.set/readme" << "";
        QTest::newRow("bmp typed by hand") << "/photos/x.bmp" << "image";
        QTest::newRow("spreadsheet") << "/office/budget.2026.xlsx" << "office";
    }

    void kindBySuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        MediaKindId id;
        const bool taken = MediaFileImport::kindOfFile(path, &id);
        QCOMPARE(taken, !kind.isEmpty());
        if (taken)
            QVERIFY(MediaKinds::find(kind)->id == id);
    }

    // Two text items are already in the window, so the chosen files are appended after them. b.vob
    // is left out and takes no id. clip.mp4 is never written to disk, yet it is still added as a
    // video.
    void importedItemsFollowTheWindowsItems()
    {
        Fixture f;
        auto *existing = new QVLedMediaObject;
        existing->kind = MediaKind::SimpleText;
        f.window->media << existing << new QVLedMediaObject(*existing);
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::green);
        picture.save(f.env.path("shot.jpg"), "PNG"); // a PNG under a .jpg name: told by its contents
        f.prompts.fileNames = QStringList{f.env.path("shot.jpg"), f.env.path("b.vob"), f.env.path("clip.mp4")};
        QSignalSpy images(f.tree, &ProjectTree::sigAddImageObject);
        QSignalSpy videos(f.tree, &ProjectTree::sigAddVideoObject);
        const int ids = f.tree->mediaIdCounter;
        f.tree->addMediaFileSlot();
        // All three files come from a single Open dialog.
        QCOMPARE(f.prompts.fileDialogs, QStringList{QStringLiteral("Open")});
        QCOMPARE(f.window->media.size(), 4);
        QCOMPARE(images.count(), 1);
        // The signals carry the new item's position in window->media. After the two existing
        // items, the picture sits at 2 and the video at 3.
        QCOMPARE(images.first().at(0).toInt(), 2);
        QCOMPARE(videos.first().at(0).toInt(), 3);
        const QVLedMediaObject *shot = f.window->media.at(2);
        QCOMPARE(shot->kind, QString(MediaKind::Image));
        QCOMPARE(shot->image.path, f.env.path("shot.jpg"));
        QVERIFY(shot->image.pixmap.isNull()); // decoded when it is shown, not when it is added
        // Ids are taken from mediaIdCounter in the order items are added. The skipped b.vob takes
        // none, so the video's id is ids + 1.
        QCOMPARE(shot->id, ids);
        QCOMPARE(f.window->media.at(3)->id, ids + 1);
        QCOMPARE(f.window->media.at(3)->video.path, f.env.path("clip.mp4"));
        // Owner names come from the window, and the display name comes from the main window's
        // current display.
        QCOMPARE(shot->windowName, f.window->name);
        QCOMPARE(shot->programName, f.window->programName);
        QCOMPARE(shot->segmentName, f.window->segmentName);
        QCOMPARE(shot->displayName, f.w.curDisplayName);
    }

    // The empty PNG is added, and the refused docx ends the import, so c.txt is not added. The
    // converter is called once and its failure is shown once as information. The counter advances
    // for both the picture and the document, though only the picture was added.
    void aWordDocumentThatFailsEndsTheImport()
    {
        Fixture f;
        RefusingConverter converter;
        f.prompts.fileNames = QStringList{f.write("a.png", QByteArray()), f.write("b.docx", "words"),
                                          f.write("c.txt", "text")};
        const int ids = f.tree->mediaIdCounter;
        f.tree->addMediaFileSlot();
        QCOMPARE(f.window->media.size(), 1);
        QCOMPARE(f.window->media.first()->kind, QString(MediaKind::Image));
        QVERIFY(f.window->media.first()->image.pixmap.isNull()); // an empty file is still added
        QCOMPARE(converter.calls, 1);
        QCOMPARE(f.prompts.informations,
                 QStringList{QStringLiteral("Application failed to create. Please ensure that word 2000 or above is "
                                            "installed!")});
        QCOMPARE(f.tree->mediaIdCounter, ids + 2); // the refused document's id is not given back
    }

    // A page file from before the records (or from another machine) is the document's: no converter starts.
    void aDocumentWhosePageFileIsThereNeedsNoConverter()
    {
        Fixture f;
        RefusingConverter converter;
        QDir().mkpath(f.env.path("tmp"));
        {
            // An empty writer ends on its first page and newPage adds a second, so the page file
            // has the two pages that pages.size() expects. The inner scope closes painter and
            // writer, so the file is complete before the import.
            QPdfWriter pdf(f.env.path("tmp/menu.pdf"));
            QPainter painter(&pdf);
            pdf.newPage();
        }
        f.prompts.fileNames = QStringList{f.write("menu.docx", "words")};
        f.tree->addMediaFileSlot();
        QCOMPARE(converter.calls, 0);
        QVERIFY(f.prompts.informations.isEmpty());
        QCOMPARE(f.window->media.size(), 1);
        QCOMPARE(f.window->media.first()->image.pages.size(), 2);
        // After the import, a ".source" file sits beside the page file.
        QVERIFY(QFileInfo::exists(f.env.path("tmp/menu.pdf.source"))); // it is this document's from now on
    }

    void textFilesKeepTheirCharactersAndLineEnds()
    {
        Fixture f;
        // The literal is split after \x9F because a hex escape would otherwise take the following
        // "e" into itself. The UTF-8 byte order mark is dropped from the text, while both the CR
        // LF and the lone LF stay.
        const QString utf8 = f.write("notes.txt", "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\nzwei\n");
        // "caf\xE9" is not valid UTF-8, so its text depends on the locale codec set below.
        const QString latin = f.write("menu.txt", "caf\xE9");
        QTextCodec *locale = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1")); // a machine of that code page
        f.prompts.fileNames = QStringList{utf8, latin, f.env.path("missing.txt")};
        QSignalSpy texts(f.tree, &ProjectTree::sigAddSimpleTextObject);
        f.tree->addMediaFileSlot();
        // The locale is restored before any QCOMPARE, since a failing comparison returns at once
        // and would leave later tests on ISO-8859-1.
        QTextCodec::setCodecForLocale(locale);
        // The missing file still gives an item and a signal, so all three are counted.
        QCOMPARE(texts.count(), 3);
        QCOMPARE(f.window->media.at(0)->kind, QString(MediaKind::Txt));
        QCOMPARE(f.window->media.at(0)->text.text, QStringLiteral("Grüße\r\nzwei\n"));
        QCOMPARE(f.window->media.at(1)->text.text, QStringLiteral("café"));
        QCOMPARE(f.window->media.at(2)->text.text, QString()); // unreadable: added with no text
    }

    // A long text file is read and decoded beside the GUI thread, which goes
    // on with its events meanwhile; a character cut by the reader's chunks
    // stays whole.
    void aLongTextFileIsReadBesideTheGuiThread()
    {
        Fixture f;
        QByteArray bytes(64 * 1024 * 1024, 'a');
        // The two bytes of "ü" sit at offsets 1048575 and 1048576, on either side of the first 1
        // MiB boundary. As one character they leave the text one shorter than the byte count.
        const int cut = 1024 * 1024 - 1; // "ü" across the first chunk's end
        bytes.replace(cut, 2, "\xC3\xBC");
        const QString path = f.write("long.txt", bytes);
        // Frees the 64 MiB copy before the import reads the file.
        bytes.clear();
        f.prompts.fileNames = QStringList{path};
        HostileProbes::GuiStallProbe stalls(20);
        stalls.start();
        f.tree->addMediaFileSlot();
        // The longest stall the probe measures must stay under 250 ms, scaled up for sanitizer
        // builds. ticks() > 0 shows that events were handled while the file was read.
        QVERIFY2(stalls.longestStallMs() < 250 * HostileProbes::kSanitizerCpuScale,
                 qPrintable(QString("the GUI thread was held %1 ms").arg(stalls.longestStallMs())));
        QVERIFY(stalls.ticks() > 0);
        QCOMPARE(f.window->media.size(), 1);
        const QString &text = f.window->media.first()->text.text;
        QCOMPARE(text.size(), 64 * 1024 * 1024 - 1);
        QCOMPARE(text.mid(cut - 1, 3), QStringLiteral("aüa"));
    }

    // A schedule's Office items are read without their pages, which come once it is shown.
    void aLoadedScheduleBringsItsOfficePages()
    {
        Fixture f;
        QDir().mkpath(f.env.path("tmp"));
        {
            // The page file is found by the document's base name under tmp, even though the
            // document's own folder does not exist.
            QPdfWriter pdf(f.env.path("tmp/minutes.pdf")); // the page file of a document no longer there
            QPainter painter(&pdf);
            pdf.newPage();
        }
        auto *office = new QVLedMediaObject;
        office->kind = MediaKind::Office;
        office->image.path = f.env.path("gone/minutes.docx");
        office->image.stayTime = 9;
        office->windowName = f.window->name;
        office->programName = f.window->programName;
        office->segmentName = f.window->segmentName;
        office->displayName = f.w.curDisplayName;
        f.window->media << office;
        QVERIFY(f.w.document->saveSchedule(f.env.path("plan.qvsc")));
        QVERIFY(f.w.document->loadSchedule(f.env.path("plan.qvsc")));
        // The tree and item are looked up anew after loading, and the item must be a new object,
        // not the one saved.
        ProjectTree *tree = f.w.curProjectWidget->tree();
        const QVLedMediaObject *loaded = tree->generalSegments.first()->programs.first()->windows.first()->media.value(0);
        QVERIFY(loaded && loaded != office);
        // Pages are still being prepared right after loading, then reach the two of the page file.
        // stayTime survives the round trip.
        QCOMPARE(loaded->image.pages.status(), DocumentPages::Status::Preparing);
        QTRY_COMPARE_WITH_TIMEOUT(loaded->image.pages.size(), 2, 20000);
        QCOMPARE(loaded->image.stayTime, 9);
    }

    // With the root selected there is no window to add to, so not even the file dialog opens. With
    // a window selected but an empty file list, as when the dialog is cancelled, nothing is added
    // either.
    void withoutAWindowNothingHappens()
    {
        Fixture f;
        f.tree->curItem = f.tree->rootItem;
        f.prompts.fileNames = QStringList{f.write("clip.mp4", "")};
        f.tree->addMediaFileSlot();
        QVERIFY(f.prompts.fileDialogs.isEmpty());
        QVERIFY(f.window->media.isEmpty());
        f.tree->curItem = f.tree->rootItem->child(0)->child(0)->child(0);
        f.prompts.fileNames.clear(); // cancelled
        f.tree->addMediaFileSlot();
        QVERIFY(f.window->media.isEmpty());
    }
};

QTEST_MAIN(MediaImportTest)
#include "test_mediaimport.moc"
