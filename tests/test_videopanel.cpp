// The video panel and its cover dialog on a panel built alone, and its live
// edits and previews in a main window whose areas play through the recording
// video back end.

#include "model/RecordSet.h"
#include "panels/CommonFontSetDialog.h"
#include "panels/VideoPanel.h"
#include "playback/video/VideoLengthProbe.h"
#include "support/FakePanelHost.h"
#include "support/FakeVideo.h"
#include "support/PlayFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QtTest>

// Declared so the pointer can be held in a QVariant, which QSignalSpy needs to record signal
// arguments of this type; the runtime registration in initTestCase completes it.
Q_DECLARE_METATYPE(QVLedMediaObject *)

namespace {

// A VideoPanel made on a FakePanelHost with no main window, showing a single video item that is
// row 0 of a one-row list.
struct LonePanel {
    LonePanel()
    {
        // The host is set up before the panel is made, because the panel is given the host and the
        // host's window as its parent at construction.
        host.window.resize(700, 600);
        item.kind = MediaKind::Video;
        host.media = &item;
        host.rows = 1;
        host.currentRow = 0;
        panel.reset(new VideoPanel(host, &host.window));
    }
    // Mirrors a selection: the host is pointed at the new item first, then the panel loads its
    // fields from that item's video properties.
    void select(QVLedMediaObject *selected)
    {
        host.media = selected;
        panel->fill(selected->video);
    }
    // Tests set its onDialog hook to see each dialog the panel opens and to choose the result the
    // dialog returns with.
    ScriptedPrompts prompts;
    FakePanelHost host;
    QVLedMediaObject item;
    // Declared last so it is destroyed first. The panel is a child of host.window, and deleting it
    // first removes it from the window. In the other order the window would delete its child, and
    // this pointer would then delete it a second time.
    std::unique_ptr<VideoPanel> panel;
};

// Compares the thirteen cover fields listed here one by one. Fields outside the cover, such as the
// range or the length, may differ and still count as the same.
bool sameCover(const VideoProperty &a, const VideoProperty &b)
{
    return a.coverOn == b.coverOn && a.coverFontFamily == b.coverFontFamily && a.coverColourful == b.coverColourful
           && a.coverFontSize == b.coverFontSize && a.coverBold == b.coverBold && a.coverItalic == b.coverItalic
           && a.coverUnderline == b.coverUnderline && a.coverColour == b.coverColour && a.coverText == b.coverText
           && a.coverRolling == b.coverRolling && a.coverSpeed == b.coverSpeed && a.coverDirection == b.coverDirection
           && a.coverY == b.coverY;
}

// The general segment that each program in these tests is added under, passed as addProgram's
// second argument.
const QString General = QStringLiteral("generalSegment");

// A main window whose one window holds `items` items, the first a video of "/clips/a.mp4".
struct OneVideo {
    // Builds the general segment, one program and its window. `items` and `stay` are handed to
    // addWindow, and the first item is then made a video.
    explicit OneVideo(int items = 1, int stay = 10)
    {
        f.addGeneral("G");
        f.addProgram("P", General);
        window = f.addWindow("W", items, stay);
        // QList::value gives a null pointer when the window has no items, so `items` must be at
        // least 1 for the next lines to work.
        item = window->media.value(0);
        item->kind = MediaKind::Video;
        item->video.path = "/clips/a.mp4";
        area = f.area(window);
    }
    PlayFixture f;
    CommonWinObject *window = nullptr;
    QVLedMediaObject *item = nullptr;
    CommonPlayWindow *area = nullptr;
};

} // namespace

class VideoPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Without this registration, a QSignalSpy on a signal that carries a QVLedMediaObject pointer
    // could not store its arguments.
    void initTestCase() { qRegisterMetaType<QVLedMediaObject *>(); }

    void lengthReportsGoToTheirOwnItem()
    {
        LonePanel p;
        p.item.video.endTime = QTime(0, 0, 1);
        // A length of 83.5 s: the slider counts whole seconds, so its maximum is 83, while the
        // duration keeps the half second as 0:01:23.500.
        p.panel->setVideoRange(&p.item, 83.5f);
        QCOMPARE(p.panel->positionSlider()->maximum(), 83);
        QCOMPARE(p.item.video.duration, QTime(0, 1, 23, 500));
        QCOMPARE(p.item.video.endTime, QTime(0, 1, 23, 500)); // an end of 00:00:01 takes the length
        QCOMPARE(p.panel->durationEdit()->time().toString("HH:mm:ss"), QStringLiteral("00:01:23"));

        QVLedMediaObject other;
        other.kind = MediaKind::Video;
        other.video.endTime = QTime(0, 0, 30);
        // 25 * 3600 = 90000 s, more than a QTime can hold, so the stored duration stops at
        // 23:59:59.999.
        p.panel->setVideoRange(&other, 25 * 3600); // another item's file
        QCOMPARE(other.video.duration, QTime(23, 59, 59, 999));
        QCOMPARE(other.video.endTime, QTime(0, 0, 30)); // other ends are kept
        // A report about an item that is not selected updates only that item's data; the panel's
        // widgets still show the selected item.
        QCOMPARE(p.panel->positionSlider()->maximum(), 83); // the selected item's panel is untouched
        QCOMPARE(p.item.video.duration, QTime(0, 1, 23, 500));
    }

    // After A with end 00:00:01 and a length of 5 s, selecting B with 3-10 s stores nothing into B.
    void selectingAnItemStoresNothing()
    {
        LonePanel p;
        p.item.video.endTime = QTime(0, 0, 1);
        p.select(&p.item);
        // Gives A a 5 s length, so B's end of 10 s lies past the length the panel now holds.
        p.panel->setVideoRange(&p.item, 5);
        QVLedMediaObject b;
        b.kind = MediaKind::Video;
        b.video.rangeOn = true;
        b.video.startTime = QTime(0, 0, 3);
        b.video.endTime = QTime(0, 0, 10);
        QSignalSpy changes(p.panel.get(), &MediaPanel::sigQVMediaChanged);
        // Filling the panel with B's values must not run the edit handlers, which would clamp B's
        // range against A's 5 s length. The empty spy and the empty videoEdits show that no change
        // was reported and no live edit was sent.
        p.select(&b);
        QCOMPARE(b.video.startTime, QTime(0, 0, 3));
        QCOMPARE(b.video.endTime, QTime(0, 0, 10));
        QVERIFY(changes.isEmpty());
        QVERIFY(p.host.videoEdits.isEmpty());
    }

    void rangeEditsSettleAndStore()
    {
        LonePanel p;
        p.select(&p.item);
        p.panel->rangeBox()->setChecked(true);
        QVERIFY(p.item.video.rangeOn);
        // An 8 s length: with the start set to 12 s, the start settles one second below the end,
        // at 7 s, with the end at 8 s.
        p.panel->setVideoRange(&p.item, 8);
        p.panel->startEdit()->setTime(QTime(0, 0, 12)); // past the length: settles, no recursion
        QCOMPARE(p.item.video.startTime, QTime(0, 0, 7));
        QCOMPARE(p.item.video.endTime, QTime(0, 0, 8));
        QCOMPARE(p.panel->startEdit()->time(), QTime(0, 0, 7));
        // An end of 0 s would lie before the 7 s start, so both ends keep their settled values.
        p.panel->endEdit()->setTime(QTime(0, 0, 0));
        QCOMPARE(p.item.video.endTime, QTime(0, 0, 8)); // nothing valid there: the start moved instead
        QCOMPARE(p.item.video.startTime, QTime(0, 0, 7));
        // Range edits ask the host for a preview of the video family.
        QVERIFY(p.host.previews.contains(MediaFamily::Video));
    }

    void liveEditsSpareAPlayingDisplayWindow()
    {
        LonePanel p;
        p.select(&p.item);
        // Stands for a display window that is playing: the value is stored, but seek and volume
        // are held back, while scale and rotation still reach the host.
        p.host.displayPlays = true;
        p.panel->volumeSlider()->setValue(40);
        // The slider's range is widened first so that a seek to 5 lies inside it.
        p.panel->positionSlider()->setRange(0, 100);
        p.panel->slotVideoSeek(5);
        p.panel->SlotvideoScaleType(1);
        p.panel->SlotvideoRotate(2);
        QCOMPARE(p.item.video.volume, 40);
        // Rotation index 2 reaches the host as 180 degrees; scale index 1 is passed on as it is.
        QCOMPARE(p.host.videoEdits, (QStringList{"scale 1", "rotate 180"}));
        p.host.displayPlays = false;
        p.panel->slotVideoSeek(5);
        p.panel->volumeSlider()->setValue(30);
        // Once the display window stops, the seek and the volume are sent in the order they were
        // made.
        QCOMPARE(p.host.videoEdits.mid(2), (QStringList{"seek 5", "volume 30"}));
        QCOMPARE(p.panel->positionText(), QStringLiteral("00:00:05"));
    }

    void tickingTheCoverOpensTheDialogOnce()
    {
        LonePanel p;
        p.select(&p.item);
        int dialogs = 0;
        p.prompts.onDialog = [&](QDialog *) {
            ++dialogs;
            // The dialog is rejected, yet the tick stays: the cover state comes from the box, not
            // from the dialog's result.
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(p.panel->coverBox(), Qt::LeftButton);
        QVERIFY(p.item.video.coverOn);
        QVERIFY(p.panel->editTextButton()->isEnabled());
        QCOMPARE(dialogs, 1);
        // Unticking turns the cover off and disables its edit button without opening the dialog
        // again.
        QTest::mouseClick(p.panel->coverBox(), Qt::LeftButton);
        QVERIFY(!p.item.video.coverOn);
        QVERIFY(!p.panel->editTextButton()->isEnabled());
        QCOMPARE(dialogs, 1);
    }

    void openingTheDialogStoresNothingNew()
    {
        LonePanel p;
        p.item.video.coverOn = true;
        p.item.video.coverText = QStringLiteral("<b>Sale</b>");
        p.select(&p.item);
        // A full copy taken before the dialog opens, so that filling the dialog's fields can be
        // shown to write nothing back.
        const VideoProperty before = p.item.video;
        QSignalSpy changes(p.panel.get(), &MediaPanel::sigQVMediaChanged);
        QString shown;
        int size = -1, speed = -1;
        p.prompts.onDialog = [&](QDialog *dialog) {
            auto *font = qobject_cast<CommonFontSetDialog *>(dialog);
            shown = font->textBox()->toPlainText();
            size = font->sizeCombo()->currentIndex();
            speed = font->speedCombo()->currentIndex();
            // Rejected, so any change in the item could only have come from filling the dialog.
            return int(QDialog::Rejected);
        };
        QTest::mouseClick(p.panel->editTextButton(), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("<b>Sale</b>"));
        QCOMPARE(size, 0);  // "8"
        QCOMPARE(speed, 4); // "5"
        QVERIFY(sameCover(p.item.video, before));
        QVERIFY(changes.isEmpty());
    }

    void dialogEditsStoreAtOnce()
    {
        LonePanel p;
        p.select(&p.item);
        p.prompts.onDialog = [](QDialog *dialog) {
            auto *font = qobject_cast<CommonFontSetDialog *>(dialog);
            font->textBox()->setPlainText(QStringLiteral("<i>Now</i>"));
            font->ySpin()->setValue(40);
            font->boldButton()->click();
            // Each edit is stored while the dialog is still open, so the rejection undoes none of
            // them.
            return int(QDialog::Rejected);
        };
        p.panel->editCoverText();
        QCOMPARE(p.item.video.coverText, QStringLiteral("<i>Now</i>"));
        QCOMPARE(p.item.video.coverY, 40);
        QVERIFY(p.item.video.coverBold);
        // At least one cover refresh per edit made inside the dialog.
        QVERIFY(p.host.coverRefreshes >= 3);
    }

    void rollingStates()
    {
        LonePanel p;
        // No select here: the slot writes into host.media, which the constructor already points at
        // the item.
        p.panel->slotVideoCoverRollState(Qt::Checked);
        QVERIFY(p.item.video.coverRolling);
        p.panel->slotVideoCoverRollState(Qt::PartiallyChecked); // leaves it
        QVERIFY(p.item.video.coverRolling);
        p.panel->slotVideoCoverRollState(Qt::Unchecked);
        QVERIFY(!p.item.video.coverRolling);
    }

    void aNonVideoItemStoresNoCoverButRefreshesAndReports()
    {
        LonePanel p;
        // The item is no longer a video, so the bold edit is not stored in its video properties,
        // but the cover refresh and the change report still happen.
        p.item.kind = MediaKind::Image;
        QSignalSpy changes(p.panel.get(), &MediaPanel::sigQVMediaChanged);
        p.panel->slotVideoCoverTextBChecked(true);
        QVERIFY(!p.item.video.coverBold);
        QCOMPARE(p.host.coverRefreshes, 1);
        QCOMPARE(changes.size(), 1);
    }

    // Two programs with a window "W": rotation reaches the first area of that
    // name, the volume only the area whose four names match.
    void liveEditsFindTheirArea()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P1", General);
        CommonWinObject *first = f.addWindow("W", 1);
        f.addProgram("P2", General);
        CommonWinObject *second = f.addWindow("W", 1);
        // Each item gets a path named after its program, so the two areas play different files.
        for (CommonWinObject *window : {first, second}) {
            QVLedMediaObject *item = window->media.value(0);
            item->kind = MediaKind::Video;
            item->video.path = "/clips/" + window->programName + ".mp4";
        }
        CommonPlayWindow *firstArea = f.area(first);
        CommonPlayWindow *secondArea = f.area(second);
        QVERIFY(firstArea && secondArea);
        // Playing one item in each area makes each area create its player, which the edits below
        // are sent to.
        firstArea->slotPlayVideo(first->media.value(0));
        secondArea->slotPlayVideo(second->media.value(0));
        FakeVideoEngine *firstPlayer = FakeVideoEngine::of(firstArea->videoPlayer());
        FakeVideoEngine *secondPlayer = FakeVideoEngine::of(secondArea->videoPlayer());
        QVERIFY(firstPlayer && secondPlayer);
        // Clears what playing recorded, so only the calls made by the two edits below are
        // compared.
        firstPlayer->calls.clear();
        secondPlayer->calls.clear();

        // The second window and its item become current, which the volume edit matches on.
        f.w->curCommonWin = second;
        f.w->curMedia = second->media.value(0);
        f.w->videoSetupLabel()->SlotvideoRotate(2);
        f.w->videoSetupLabel()->volumeSlider()->setValue(40);
        QCOMPARE(firstPlayer->calls, QStringList{"rotate 180"});
        QCOMPARE(secondPlayer->calls, QStringList{"volume 40"});
    }

    // A range edit replays the item in the current display window, never while it plays.
    void rangePreviewsSpareAPlayingDisplayWindow()
    {
        OneVideo one;
        PlayFixture &f = one.f;
        QVLedMediaObject *item = one.item;
        CommonPlayWindow *area = one.area;
        CommonWinObject *window = one.window;
        area->slotPlayVideo(item);
        FakeVideoEngine *player = FakeVideoEngine::of(area->videoPlayer());
        f.w->curCommonWin = window;
        f.w->curMedia = item;
        player->calls.clear();
        // Marks the area's display window as playing: ticking the range then opens nothing.
        area->owner->playing = true;
        f.w->videoSetupLabel()->rangeBox()->setChecked(true);
        QVERIFY(item->video.rangeOn);
        QVERIFY(player->callsOf("open").isEmpty());
        area->owner->playing = false;
        f.w->videoSetupLabel()->endEdit()->setTime(QTime(0, 0, 5));
        f.w->videoSetupLabel()->startEdit()->setTime(QTime(0, 0, 2));
        // The end edit and the start edit each replay the file once, so there are two opens.
        QCOMPARE(player->callsOf("open"), (QStringList{"open /clips/a.mp4", "open /clips/a.mp4"}));
        QCOMPARE(player->callsOf("seek"), QStringList{}); // the seek waits for the length
        // The first length report of 10 s releases the waiting seek to the 2 s start.
        player->reportLength(10);
        QCOMPARE(player->callsOf("seek"), QStringList{"seek 2"});
        player->reportLength(10); // a second report never seeks again
        QCOMPARE(player->callsOf("seek").size(), 1);
    }

    // Videos just loaded wait for their files' lengths, read one file at a
    // time by a reader of their own: no area opens a player only to measure.
    // A length goes into every waiting item of its file.
    void loadedVideosLearnTheirLengthsInTurn()
    {
        // Three items: the first and the third share file a, the second plays file b.
        OneVideo one(3);
        QTemporaryDir dir;
        const QString a = dir.filePath("a.mp4"), b = dir.filePath("b.mp4");
        for (const QString &path : {a, b}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList paths{a, b, a};
        for (int i = 0; i < 3; ++i) {
            QVLedMediaObject *item = one.window->media.value(i);
            item->kind = MediaKind::Video;
            item->video.path = paths.at(i);
            // An end of 00:00:01 is the end that takes the length once it is known.
            item->video.endTime = QTime(0, 0, 1);
        }
        FakeLengthReads::asked.clear();
        for (QVLedMediaObject *item : one.window->media)
            one.f.w->slotPreviewVideo(item);
        // Only one read is running: b waits, and the item that repeats a is not asked for again.
        QCOMPARE(FakeLengthReads::asked, QStringList{a});
        QVERIFY(!one.area->videoPlayer());
        auto *reader = one.f.w->findChild<VideoLengthReader *>();
        QVERIFY(reader);

        // Answering a's read with 12.5 s fills both items that play a, then starts b's read.
        FakeLengthReads::answer(reader, 12.5);
        for (int i : {0, 2}) {
            QCOMPARE(one.window->media.value(i)->video.duration, QTime(0, 0, 12, 500));
            QCOMPARE(one.window->media.value(i)->video.endTime, QTime(0, 0, 12, 500));
        }
        QCOMPARE(FakeLengthReads::asked, (QStringList{a, b}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the length of .*b.mp4"));
        // A failed read leaves b's duration at zero, logs a warning and leaves the reader idle.
        FakeLengthReads::fail(reader);
        QCOMPARE(one.window->media.value(1)->video.duration, QTime(0, 0));
        QVERIFY(reader->reading().isEmpty());

        // What is not a regular file is never opened.
        one.window->media.value(1)->video.path = dir.path();
        // The path is now the temporary directory itself, which is not a regular file, so no read
        // is started.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no length for .* \\(not a regular file\\)"));
        one.f.w->slotPreviewVideo(one.window->media.value(1));
        QCOMPARE(FakeLengthReads::asked.size(), 2);
    }

    // A clip added to a window is previewed in its area, and its length, read
    // even while that display window is hidden, fills the panel: "Except" then
    // takes it as its end and an end past it snaps back.
    void anAddedClipIsPreviewedAndMeasured()
    {
        PlayFixture f;
        f.addGeneral("G");
        f.addProgram("P", General);
        CommonWinObject *window = f.addWindow("W", 0);
        CommonPlayWindow *area = f.area(window);
        QTemporaryDir dir;
        const QString clip = dir.filePath("clip.mp4");
        QFile file(clip);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The tree's path down to the window, given in the existing comment; selecting it makes
        // that window current.
        f.tree->curItem = f.tree->topLevelItem(0)->child(1)->child(0)->child(0); // the window "W"
        f.tree->slotSelectItemChecked();
        QCOMPARE(f.w->curCommonWin, window);
        // The area's window is hidden, yet the clip is still opened and its length still read.
        area->owner->hide();
        FakeLengthReads::asked.clear();
        // The scripted file dialog answers the add with the one clip.
        f.prompts.fileNames = QStringList{clip};
        f.tree->addMediaFileSlot();
        QVLedMediaObject *item = window->media.value(0);
        QVERIFY(item && item->video.path == clip);
        QCOMPARE(f.w->curMedia, item);
        FakeVideoEngine *player = FakeVideoEngine::of(area->videoPlayer());
        QVERIFY(player);
        QCOMPARE(player->callsOf("open"), QStringList{"open " + clip});
        QVERIFY(area->videoPlayer()->isVisibleTo(area));
        QCOMPARE(FakeLengthReads::asked, QStringList{clip});

        FakeLengthReads::answer(f.w->findChild<VideoLengthReader *>(), 83.5);
        QCOMPARE(item->video.duration, QTime(0, 1, 23, 500));
        VideoPanel *panel = f.w->videoSetupLabel();
        QCOMPARE(panel->durationEdit()->time(), QTime(0, 1, 23, 500));
        // Ticking the range puts the known length into the end.
        panel->rangeBox()->setChecked(true);
        QCOMPARE(item->video.endTime, QTime(0, 1, 23, 500));
        panel->endEdit()->setTime(QTime(0, 2, 0));
        QCOMPARE(panel->endEdit()->time(), QTime(0, 1, 23, 500));
        QCOMPARE(item->video.endTime, QTime(0, 1, 23, 500));

        // A clip whose length is known already is not measured again.
        item->video.duration = QTime(0, 1, 23, 500);
        FakeLengthReads::asked.clear();
        // The duration was set by hand above, so adding the item again asks for no read.
        f.w->slotaddVideoObject(0, item);
        QVERIFY(FakeLengthReads::asked.isEmpty());
    }

    // An item about to be freed waits no longer; the next one is read.
    void aProbeForgetsAnItemAboutToGo()
    {
        OneVideo one(2);
        QTemporaryDir dir;
        QVLedMediaObject *first = one.window->media.value(0);
        QVLedMediaObject *second = one.window->media.value(1);
        second->kind = MediaKind::Video;
        first->video.path = dir.filePath("a.mp4");
        second->video.path = dir.filePath("b.mp4");
        for (const QVLedMediaObject *item : {first, second}) {
            QFile file(item->video.path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        FakeLengthReads::asked.clear();
        // Both files are queued; first's read starts at once and second's waits behind it.
        one.f.w->slotPreviewVideo(first);
        one.f.w->slotPreviewVideo(second);
        auto *probe = one.f.w->findChild<VideoLengthProbe *>();
        QVERIFY(probe);
        QSignalSpy known(probe, &VideoLengthProbe::sigLengthKnown);
        RecordSet doomed;
        doomed.add(first);
        // Forgets the first item while its read is still running.
        one.f.w->forgetRecords(doomed);
        auto *reader = one.f.w->findChild<VideoLengthReader *>();
        // The answer for the forgotten item reaches no item and raises no sigLengthKnown, and the
        // queue then moves on to second's file.
        FakeLengthReads::answer(reader, 12);
        QVERIFY(known.isEmpty());
        QCOMPARE(FakeLengthReads::asked, (QStringList{first->video.path, second->video.path}));
        // Second's 7 s answer is told once and stored in its duration.
        FakeLengthReads::answer(reader, 7);
        QCOMPARE(known.size(), 1);
        QCOMPARE(second->video.duration, QTime(0, 0, 7));
    }

    // The player is made on the area's first video item; one that cannot be made fails the item only.
    void aPlayerThatCannotBeMadeFailsItsItemOnly()
    {
        OneVideo one(2, 5);
        PlayFixture &f = one.f;
        CommonWinObject *window = one.window;
        QVLedMediaObject *video = one.item;
        CommonPlayWindow *area = one.area;
        QVERIFY(!area->videoPlayer());
        // Makes the next player creation fail, which is why the area is still without a player
        // when play starts.
        FakeVideoEngine::refuseNext = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot show video item a.mp4"));
        // Starting play makes the area's first item current even though its player could not be
        // made.
        f.tree->slotStartPlay(f.display);
        QVERIFY(area->currentItem == video);
        QVERIFY(area->stayTimer()->isActive());
        // A 1000 ms stay timer, in place of the item's own stay, ends the item, and play moves on
        // to the next one.
        QCOMPARE(area->stayTimer()->interval(), 1000); // ends as a file that does not open
        QTRY_VERIFY_WITH_TIMEOUT(area->currentItem == window->media.value(1), 20000);
        // The failure did not leave a player behind for the next item.
        QVERIFY(!area->videoPlayer());
    }
};

// Unlike the app-less main in the rule test, this one creates an application object, which the
// widgets, dialogs and timers in these tests need.
QTEST_MAIN(VideoPanelTest)
#include "test_videopanel.moc"
