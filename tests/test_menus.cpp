// The tool button's press rule and the drop-down main menu.

#include "shell/MainMenuBKLabel.h"
#include "shell/Widget.h"
#include "shell/menuButton.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

namespace {
// Builds a bare event of the given type and delivers it at once through sendEvent, so enter, leave
// and activation changes reach the widget without a window system or a running event loop.
void send(QWidget *target, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(target, &event);
}

// The button argument is the one that changes state, while held is the set of buttons down after
// the event; a release therefore passes NoButton as held, and a left press made while right is
// down passes Left with Left|Right held.
void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(20, 20), target->mapToGlobal(QPoint(20, 20)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A whole click, as the window system would deliver it to the button.
void click(QWidget *button)
{
    // The enter comes first because a press on a button never entered does not fire, as the "left
    // never entered" row expects.
    send(button, QEvent::Enter);
    sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

// Ties a pointer-to-member for one of the menu's button fields to its expected caption and to a
// section index 0 to 3, from which the row's geometry follows: y = 52 + 120 * section.
struct Entry {
    menuButton *MainMenuBKLabel::*button;
    const char *caption;
    int section;
};

// Listed in menu order, so within one section each entry must sit to the right of the one before
// it; eleven entries fill four sections.
const Entry kEntries[] = {
    {&MainMenuBKLabel::newButton, "New", 0},          {&MainMenuBKLabel::openButton, "Open", 0},
    {&MainMenuBKLabel::saveButton, "Save", 0},        {&MainMenuBKLabel::saveAsButton, "SaveAs", 0},
    {&MainMenuBKLabel::playButton, "play", 1},        {&MainMenuBKLabel::pauseButton, "pause", 1},
    {&MainMenuBKLabel::stopButton, "stop", 1},        {&MainMenuBKLabel::setBootButton, "SetBoot", 2},
    {&MainMenuBKLabel::setPlayButton, "SetPlay", 2},  {&MainMenuBKLabel::languageButton, "language", 3},
    {&MainMenuBKLabel::helpButton, "help", 3},
};

// Section headers, top to bottom.
QList<QLabel *> headers(MainMenuBKLabel *menu)
{
    // Only direct-child labels with text count, so labels of the menu whose text is empty are left
    // out of the header list.
    QList<QLabel *> found;
    for (QLabel *label : menu->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (!label->text().isEmpty())
            found << label;
    // Sorting by y makes index i the i-th header from the top, which the geometry check needs:
    // header i sits at y = 20 + 120 * i.
    std::sort(found.begin(), found.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    return found;
}

// Stands for a language change: every text of the menu's context gets a mark.
class MarkingTranslator : public QTranslator
{
public:
    // Reports itself as holding translations, since no translation file stands behind it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string for any other context lets the application fall back to the source text,
        // so only the menu's own texts change; "help" comes back as "~help".
        if (qstrcmp(context, "MainMenuBKLabel") != 0)
            return QString();
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
};

// Keeps the title of every save dialog asked for, then lets ScriptedPrompts give its scripted
// answer.
class RecordingPrompts : public ScriptedPrompts
{
public:
    QStringList saveDialogs;
    QString saveFileName(QWidget *parent, const QString &title, const QString &dir, const QString &filter) override
    {
        saveDialogs << title;
        return ScriptedPrompts::saveFileName(parent, title, dir, filter);
    }
};
} // namespace

class MenusTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a sequence of steps and whether sigBtnPressed must fire: only a release that
    // ends a left-only press made while the pointer is inside, even if it left and came back
    // before the release.
    void buttonFiresOnlyOnReleaseOfLeftOnlyPressInside_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("fires");
        const QString enter = "enter", leave = "leave", left = "pressLeft", right = "pressRight",
                      leftWithRight = "pressLeftWithRightHeld",
                      rightWithLeft = "pressRightWithLeftHeld", release = "release";
        QTest::newRow("left click inside") << QStringList{enter, left, release} << true;
        QTest::newRow("right click inside") << QStringList{enter, right, release} << false;
        QTest::newRow("left press with right held") << QStringList{enter, leftWithRight, release} << false;
        QTest::newRow("right click, then left click") << QStringList{enter, right, release, left, release} << true;
        QTest::newRow("left press, then right too") << QStringList{enter, left, rightWithLeft, release} << false;
        QTest::newRow("left never entered") << QStringList{left, release} << false;
        QTest::newRow("left after leaving") << QStringList{enter, leave, left, release} << false;
        QTest::newRow("left, leave before release") << QStringList{enter, left, leave, release} << false;
        QTest::newRow("left, leave and come back") << QStringList{enter, left, leave, enter, release} << true;
    }

    void buttonFiresOnlyOnReleaseOfLeftOnlyPressInside()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, fires);
        // Runs before the pixmap below is loaded from a resource path.
        initQvResources();
        menuButton button(QPixmap(":/images/main_doc.png"), "caption", nullptr);
        QSignalSpy pressed(&button, &menuButton::sigBtnPressed);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        // Remembers which button the next release must name, since a release event carries the
        // button that went up.
        Qt::MouseButton lastPressed = Qt::NoButton;
        for (const QString &step : steps) {
            if (step == "enter") {
                send(&button, QEvent::Enter);
            } else if (step == "leave") {
                send(&button, QEvent::Leave);
            } else if (step == "pressLeft") {
                lastPressed = Qt::LeftButton;
                sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
            } else if (step == "pressRight") {
                lastPressed = Qt::RightButton;
                sendMouse(&button, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
            } else if (step == "pressLeftWithRightHeld") {
                lastPressed = Qt::LeftButton;
                sendMouse(&button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
            } else if (step == "pressRightWithLeftHeld") {
                lastPressed = Qt::RightButton;
                sendMouse(&button, QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
            } else if (step == "release") {
                sendMouse(&button, QEvent::MouseButtonRelease, lastPressed, Qt::NoButton);
            }
        }
        // The press reaches the outside only through sigBtnPressed, once or not at all;
        // QAbstractButton::clicked stays silent in every row, and the button is never left in its
        // down state.
        QCOMPARE(pressed.count(), fires ? 1 : 0);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!button.isDown());
    }

    void menuHoldsElevenButtonsInFourSections()
    {
        TestEnvironment env;
        Widget w;
        // The menu takes the main window both as its Qt parent and as its widget field, yet is a
        // window of its own.
        auto *menu = new MainMenuBKLabel(&w, &w);
        QCOMPARE(menu->widget, &w);
        QCOMPARE(menu->parentWidget(), &w);
        QVERIFY(menu->isWindow());
        QVERIFY(menu->windowFlags() & Qt::FramelessWindowHint);
        // Equal minimum and maximum sizes mean the 380 by 520 size is fixed.
        QCOMPARE(menu->size(), QSize(380, 520));
        QCOMPARE(menu->minimumSize(), menu->maximumSize());

        const QList<QLabel *> sectionHeaders = headers(menu);
        QStringList headerTexts;
        for (int i = 0; i < sectionHeaders.size(); ++i) {
            headerTexts << sectionHeaders.value(i)->text();
            // Headers are 32 high and 120 apart, so section 2's header spans y 260 to 292 and its
            // button row starts right below, at 52 + 240 = 292.
            QCOMPARE(sectionHeaders.value(i)->geometry(), QRect(10, 20 + 120 * i, 360, 32));
        }
        // Sections 2 and 3 both carry the header "set system".
        QCOMPARE(headerTexts, QStringList({"solution", "control", "set system", "set system"}));

        QWidget *previousRow = nullptr;
        int previousX = 0;
        int buttons = 0;
        for (const Entry &entry : kEntries) {
            menuButton *button = menu->*entry.button;
            QVERIFY2(button, entry.caption);
            ++buttons;
            QCOMPARE(button->caption, QString(entry.caption));
            QCOMPARE(button->size(), QSize(82, 62));
            QWidget *row = button->parentWidget();
            QCOMPARE(row->parentWidget(), menu);
            QCOMPARE(row->geometry(), QRect(10, 52 + 120 * entry.section, 360, 80));
            // Activating the layout places the buttons now, so their x positions can be read
            // although the menu was never shown.
            row->layout()->activate();
            // The first button of each row must sit at x 0, and each later one strictly to the
            // right of the one before it.
            if (row == previousRow)
                QVERIFY2(button->x() > previousX, entry.caption); // left to right in menu order
            else
                QCOMPARE(button->x(), 0);
            previousRow = row;
            previousX = button->x();
        }
        // The count must equal the entries checked, so the menu holds no menuButton beyond those
        // eleven.
        QCOMPARE(menu->findChildren<menuButton *>().size(), buttons);
    }

    void documentButtonsReachTheMainWindowAndHelpNothing()
    {
        TestEnvironment env;
        Widget w;
        // Each disconnect below both checks a link from a button's sigBtnPressed to the named
        // Widget slot and removes it.
        auto *menu = new MainMenuBKLabel(&w, &w);
        // disconnect() reports whether such a connection existed.
        QVERIFY(QObject::disconnect(menu->newButton, &menuButton::sigBtnPressed, &w, &Widget::slotNewDoc));
        QVERIFY(QObject::disconnect(menu->openButton, &menuButton::sigBtnPressed, &w, &Widget::slotOpenDoc));
        QVERIFY(QObject::disconnect(menu->saveButton, &menuButton::sigBtnPressed, &w, &Widget::slotSaveDoc));
        QVERIFY(QObject::disconnect(menu->saveAsButton, &menuButton::sigBtnPressed, &w, &Widget::slotSaveAsDoc));
        QVERIFY(QObject::disconnect(menu->playButton, &menuButton::sigBtnPressed, &w, &Widget::slotMenuPlay));
        QVERIFY(QObject::disconnect(menu->pauseButton, &menuButton::sigBtnPressed, &w, &Widget::slotMenuPause));
        QVERIFY(QObject::disconnect(menu->stopButton, &menuButton::sigBtnPressed, &w, &Widget::slotMenuStop));
        // With a null receiver and method this asks for any connection at all on the help button's
        // signal; false means its press reaches no slot.
        QVERIFY(!QObject::disconnect(menu->helpButton, &menuButton::sigBtnPressed, nullptr, nullptr));
    }

    void pressingSaveAsksForAFileAndACancelSavesNothing()
    {
        TestEnvironment env;
        Widget w;
        auto *menu = new MainMenuBKLabel(&w, &w);
        RecordingPrompts prompts; // fileName empty: the dialog is cancelled
        // The click runs the whole enter, press and release path, as a user's click would.
        click(menu->saveButton);
        QCOMPARE(prompts.saveDialogs, QStringList{"Save"}); // not "Save As"
        // A cancelled dialog brings up no question and no message afterwards.
        QVERIFY(prompts.questions.isEmpty());
        QVERIFY(prompts.informations.isEmpty());
        // Nothing was saved: no current schedule path is set and no .qvsc file appears in the
        // environment's folder.
        QVERIFY(AppContext::currentSchedulePath.isEmpty());
        QVERIFY(QDir(env.path(".")).entryList({"*.qvsc"}, QDir::Files).isEmpty());

        // Pressing help afterwards opens no second dialog and asks nothing.
        click(menu->helpButton);
        QCOMPARE(prompts.saveDialogs.size(), 1);
        QVERIFY(prompts.questions.isEmpty());
    }

    void losingActivationHidesTheMenu()
    {
        TestEnvironment env;
        Widget w;
        auto *menu = new MainMenuBKLabel(&w, &w);
        menu->show();
        send(menu, QEvent::WindowActivate);
        // Having the pointer leave is not enough to hide the menu.
        send(menu, QEvent::Leave);
        QVERIFY(menu->isVisible());
        // Only losing window activation hides it.
        send(menu, QEvent::WindowDeactivate);
        QVERIFY(menu->isHidden());
    }

    // The headers follow too: a header left in the old language reads as a fault.
    void retranslationRenamesButtonsAndHeaders()
    {
        TestEnvironment env;
        Widget w;
        auto *menu = new MainMenuBKLabel(&w, &w);
        // Captions are spoiled first, one with a wrong text and one emptied, so the check proves
        // trUpdate sets every caption afresh instead of keeping what is there.
        menu->helpButton->caption = "garbage";
        menu->newButton->caption.clear();

        MarkingTranslator translator;
        // The translator is installed only around the first trUpdate; once it is removed, the
        // second call must bring back the source texts.
        QCoreApplication::installTranslator(&translator);
        menu->trUpdate();
        QCoreApplication::removeTranslator(&translator);
        for (const Entry &entry : kEntries)
            QCOMPARE((menu->*entry.button)->caption, "~" + QString(entry.caption));
        // Reads the headers anew on each call, so it sees what the latest trUpdate left.
        const auto headerTexts = [menu] {
            QStringList texts;
            for (QLabel *header : headers(menu))
                texts << header->text();
            return texts;
        };
        QCOMPARE(headerTexts(), QStringList({"~solution", "~control", "~set system", "~set system"}));

        // Without the translator, "~help" goes back to "help" on every button and header.
        menu->trUpdate();
        for (const Entry &entry : kEntries)
            QCOMPARE((menu->*entry.button)->caption, QString(entry.caption));
        QCOMPARE(headerTexts(), QStringList({"solution", "control", "set system", "set system"}));
    }
};

// Creates the application object and runs each private slot of MenusTest as a test function.
QTEST_MAIN(MenusTest)
#include "test_menus.moc"
