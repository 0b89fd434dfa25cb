// The words an operator reads fit and read right: every text of every window
// and panel the program makes (found by walking their widget trees, not from
// a list) shows whole in the room its widget gives it, lies under no other
// widget, and is in the language chosen, at start and after a change of
// language while the program runs. The layout's font family is mapped to its
// installed stand-in, as the program does. The play-log viewer's cells and a
// file dialog without a desktop folder are checked as well.

#include "base/AppContext.h"
#include "base/Prompts.h"
#include "editor/ProjectTree.h"
#include "editor/ProjectWidget.h"
#include "model/MediaKinds.h"
#include "model/QVLedMediaObject.h"
#include "panels/MediaPanel.h"
#include "panels/PropertyPanel.h"
#include "platform/FontStandIns.h"
#include "playback/PlayLog.h"
#include "playback/dataBaseConn.h"
#include "shell/MainMenuBKLabel.h"
#include "shell/Widget.h"
#include "shell/dialogs/JournalWin.h"
#include "shell/dialogs/LanguageSetupWin.h"
#include "shell/menuButton.h"
#include "shell/newDisplayWindowButton.h"
#include "support/ScriptedPrompts.h"
#include "support/TestEnvironment.h"
#include "support/TreeProbe.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

// ---- which language a text is in -----------------------------------------

// The texts of each language, from the catalogues: the English side holds the
// source and English texts of every message that Chinese words otherwise.
struct Wordings
{
    QSet<QString> englishOnly;
    QSet<QString> chineseOnly;
};

Wordings readWordings()
{
    QHash<QString, QString> english, chinese; // context + source -> translation
    QHash<QString, QString> sources;
    for (const char *name : {"deskTop_eng_en.ts", "deskTop_eng_ch.ts"}) {
        QFile file(QStringLiteral(QV_SOURCE_DIR "/resources/translations/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QHash<QString, QString> &into = qstrcmp(name, "deskTop_eng_en.ts") == 0 ? english : chinese;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // (a plural's forms are child elements: read as one text)
                into.insert(context + QLatin1Char('\x1f') + source,
                            xml.readElementText(QXmlStreamReader::IncludeChildElements));
                sources.insert(context + QLatin1Char('\x1f') + source, source);
            }
        }
    }
    // Only words count: a unit or an axis ("0.1s", "X:") reads the same in both.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{2}|\\p{Han}"));
    QSet<QString> allChinese, allEnglish;
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        allChinese.insert(it.value());
        allEnglish << sources.value(it.key()) << english.value(it.key());
    }
    Wordings w;
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        const QString source = sources.value(it.key());
        if (it.value() == source)
            continue;
        for (const QString &text : {source, english.value(it.key())})
            if (text.contains(word) && !allChinese.contains(text))
                w.englishOnly.insert(text);
        if (it.value().contains(word) && !allEnglish.contains(it.value()))
            w.chineseOnly.insert(it.value());
    }
    return w;
}

// ---- where a text is drawn and how much room it needs ----------------------

struct Spot
{
    QWidget *widget = nullptr;
    QString text;
    QRect rect;       // where the text is drawn, in the widget's coordinates
    int needed = 0;   // width it needs
    int given = 0;    // width it has
    bool fits = true; // false when it needs more lines than it has
};

QString plain(const QString &text)
{
    QString s = text;
    return Qt::mightBeRichText(s) ? QTextDocumentFragment::fromHtml(s).toPlainText() : s;
}

void labelSpots(QLabel *label, QVector<Spot> &spots)
{
    if (label->text().isEmpty())
        return;
    const QFontMetrics fm = label->fontMetrics();
    const QRect room
        = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    Spot s{label, plain(label->text()), QRect()};
    if (Qt::mightBeRichText(label->text())) {
        // Laid out as the label lays out rich text: a document as wide as the label.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const QSize size = document.size().toSize();
        s.needed = int(document.idealWidth());
        s.given = room.width();
        s.fits = size.height() <= room.height() + 1;
        s.rect = QRect(room.topLeft(), size).intersected(room);
    } else if (label->wordWrap()) {
        // Wrapped text fits when its lines fit the height.
        const QRect drawn = fm.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, s.text);
        s.rect = drawn.intersected(room);
        s.needed = drawn.width();
        s.given = room.width();
        s.fits = drawn.height() <= room.height() + 1;
    } else {
        const QSize size = fm.size(0, s.text); // line breaks of its own included
        s.needed = size.width();
        s.given = room.width();
        s.fits = size.height() <= room.height() + 1 || size.height() <= fm.height() + 1;
        s.rect = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                     QSize(qMin(s.needed, s.given), qMin(size.height(), room.height())), room);
    }
    spots << s;
}

void buttonSpots(QAbstractButton *button, QVector<Spot> &spots)
{
    if (auto *command = qobject_cast<menuButton *>(button)) {
        // The caption is painted in a strip under the icon, 14 px, wrapped.
        QFont font = command->font();
        font.setPixelSize(14);
        const QFontMetrics fm(font);
        const QRect strip(0, 40, command->width(), 18);
        // One line fits; a caption wrapped to a second line runs into the button's edge.
        const int needed = fm.horizontalAdvance(command->caption);
        const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                QSize(qMin(needed, strip.width()), strip.height()), strip);
        spots << Spot{command, command->caption, drawn, needed, strip.width()};
        return;
    }
    if (button->text().isEmpty() || qobject_cast<newDisplayWindowButton *>(button))
        return;
    QSize hint = button->sizeHint();
    if (qobject_cast<QPushButton *>(button)) {
        // A push button's hint is at least 80 wide whatever its text; the text needs its margins.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        hint.setWidth(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin);
    }
    Spot s{button, button->text(), QRect()};
    s.needed = hint.width();
    s.given = button->width();
    const bool check = qobject_cast<QCheckBox *>(button), radio = qobject_cast<QRadioButton *>(button);
    if (check || radio) {
        // The text starts after the indicator; the rest of the hint is margin.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        s.rect = QRect(contents.left(), 0, qMin(text + 2, button->width() - contents.left()), button->height());
        spots << s;
        return;
    }
    const Qt::Alignment align
        = qobject_cast<QPushButton *>(button) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    s.rect = QStyle::alignedRect(button->layoutDirection(), align,
                                 QSize(qMin(hint.width(), button->width()), qMin(hint.height(), button->height())),
                                 button->rect());
    spots << s;
}

void comboSpots(QComboBox *combo, QVector<Spot> &spots)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        if (item.isEmpty() || item.startsWith(QLatin1Char('/')))
            continue; // a path the operator chose is no text of ours
        const int needed = combo->fontMetrics().horizontalAdvance(item);
        // The item is drawn from one pixel into the field and clipped at its edge.
        spots << Spot{combo, item, field.adjusted(1, 0, 0, 0), needed, field.width() - 1};
    }
}

void groupSpots(QGroupBox *group, QVector<Spot> &spots)
{
    if (group->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    spots << Spot{group, group->title(), label.intersected(group->rect()), label.right() + 1, group->width()};
}

void tabSpots(QTabBar *bar, QVector<Spot> &spots)
{
    // A tab's text needs its width and the tab's own space around it.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i)
        spots << Spot{bar, bar->tabText(i), bar->tabRect(i),
                      bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + space, bar->tabRect(i).width()};
}

QVector<Spot> spotsOf(QWidget *widget)
{
    QVector<Spot> spots;
    if (auto *label = qobject_cast<QLabel *>(widget))
        labelSpots(label, spots);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        buttonSpots(button, spots);
    else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (!qobject_cast<QFontComboBox *>(combo))
            comboSpots(combo, spots);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget))
        groupSpots(group, spots);
    else if (auto *bar = qobject_cast<QTabBar *>(widget))
        tabSpots(bar, spots);
    return spots;
}

// Texts that are read but not placed: tooltips, window titles, table headers.
QStringList unplacedTexts(QWidget *widget)
{
    QStringList texts{widget->toolTip()};
    if (widget->isWindow())
        texts << widget->windowTitle();
    if (auto *table = qobject_cast<QTableWidget *>(widget))
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem *header = table->horizontalHeaderItem(column))
                texts << header->text();
    texts.removeAll(QString());
    return texts;
}

// ---- what lies over a text -------------------------------------------------

// A widget that draws nothing of its own (a holder of other widgets).
bool drawsNothing(const QWidget *widget)
{
    if (widget->autoFillBackground())
        return false;
    const QString sheet = widget->styleSheet();
    if (!sheet.isEmpty() && !sheet.contains(QLatin1String("transparent")))
        return false;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull()
               && label->frameShape() == QFrame::NoFrame;
    const QByteArray cls = widget->metaObject()->className();
    return cls == "QWidget" || cls == "QStackedWidget";
}

void drawingWidgets(QWidget *widget, QVector<QWidget *> &into)
{
    if (widget->isHidden() || widget->isWindow())
        return;
    if (!drawsNothing(widget)) {
        into << widget;
        return;
    }
    for (QObject *child : widget->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            drawingWidgets(w, into);
}

// The widgets painted over `widget`: its own children, and at each level up
// to its window the siblings raised above it. A level whose widget is hidden
// stands in for a sibling shown in its place (the panels share one place),
// so its siblings are not compared with it.
QVector<QWidget *> paintedOver(QWidget *widget)
{
    QVector<QWidget *> over;
    for (QObject *child : widget->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            drawingWidgets(w, over);
    for (QWidget *level = widget; level && !level->isWindow(); level = level->parentWidget()) {
        if (level->isHidden())
            continue;
        const QObjectList siblings = level->parentWidget()->children();
        for (int i = siblings.indexOf(level) + 1; i < siblings.size(); ++i)
            if (auto *w = qobject_cast<QWidget *>(siblings.at(i)))
                drawingWidgets(w, over);
    }
    return over;
}

QString nameOf(const QWidget *widget)
{
    return QLatin1String(widget->metaObject()->className());
}

// ---- the walk ----------------------------------------------------------------

struct Findings
{
    QStringList cut, covered, wrongLanguage, endShown;
    bool empty() const { return cut.isEmpty() && covered.isEmpty() && wrongLanguage.isEmpty() && endShown.isEmpty(); }
    QString report() const
    {
        QStringList all;
        for (const QString &f : cut)
            all << QStringLiteral("cut: ") + f;
        for (const QString &f : covered)
            all << QStringLiteral("covered: ") + f;
        for (const QString &f : wrongLanguage)
            all << QStringLiteral("other language: ") + f;
        for (const QString &f : endShown)
            all << QStringLiteral("shows its end: ") + f;
        return all.join(QLatin1Char('\n'));
    }
};

// Layouts of widgets never shown have not placed their children yet.
void placeEverything(QWidget *widget)
{
    if (QLayout *layout = widget->layout())
        layout->activate();
    for (QObject *child : widget->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            if (!w->isWindow())
                placeEverything(w);
}

// The parts of Qt's own composite widgets (a calendar's navigation, a spin
// box's field) are laid out by them when they show; their texts are Qt's.
bool insideQtsOwn(const QWidget *widget)
{
    for (const QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (qobject_cast<const QCalendarWidget *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QComboBox *>(up))
            return true;
    return false;
}

class Walk
{
public:
    Walk(int language, const Wordings &wordings, const QSet<QString> &names)
        : m_language(language), m_wordings(wordings), m_names(names)
    { }

    // The texts of `window` that `mine` accepts (all by default), laid out as shown.
    void window(
        QWidget *window, Findings &f, const std::function<bool(QWidget *)> &mine = [](QWidget *) { return true; }) const
    {
        placeEverything(window);
        QList<QWidget *> widgets{window};
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->window() == window && !insideQtsOwn(w))
                widgets << w;
        for (QWidget *widget : widgets)
            if (mine(widget))
                check(window, widget, f);
    }

private:
    int m_language;
    const Wordings &m_wordings;
    QSet<QString> m_names; // the records' names: the operator's words, in any language

    QString where(QWidget *window, QWidget *widget, const QString &text) const
    {
        return QStringLiteral("%1 \"%2\" in %3").arg(nameOf(widget), text, nameOf(window));
    }

    void language(QWidget *window, QWidget *widget, const QString &text, Findings &f) const
    {
        if (m_names.contains(text))
            return;
        // The words of the other language's catalogue; a name from the city list is no word of ours.
        const bool other
            = m_language == 1 ? m_wordings.chineseOnly.contains(text) : m_wordings.englishOnly.contains(text);
        if (other)
            f.wrongLanguage << where(window, widget, text);
    }

    void check(QWidget *window, QWidget *widget, Findings &f) const
    {
        for (const QString &text : unplacedTexts(widget))
            language(window, widget, text, f);
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // A name longer than its field shows its beginning.
            if (edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width() - 8 && edit->cursorPosition() != 0)
                f.endShown << where(window, widget, edit->text());
            return;
        }
        const QVector<Spot> spots = spotsOf(widget);
        const QVector<QWidget *> over = widget->isHidden() ? QVector<QWidget *>() : paintedOver(widget);
        for (const Spot &spot : spots) {
            language(window, widget, spot.text, f);
            if (spot.needed > spot.given || !spot.fits)
                f.cut << where(window, widget, spot.text)
                             + QStringLiteral(" needs %1 px, has %2 px").arg(spot.needed).arg(spot.given);
            const QRect text(widget->mapTo(window, spot.rect.topLeft()), spot.rect.size());
            for (QWidget *other : over) {
                const QRect place(other->mapTo(window, QPoint(0, 0)), other->size());
                if (place.intersects(text))
                    f.covered << where(window, widget, spot.text) + QStringLiteral(" under ") + nameOf(other)
                                     + QStringLiteral(" at %1,%2 %3x%4")
                                           .arg(place.x())
                                           .arg(place.y())
                                           .arg(place.width())
                                           .arg(place.height());
            }
        }
    }
};

PropertyPanel *panelOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget())
        if (auto *panel = qobject_cast<PropertyPanel *>(up))
            return panel;
    return nullptr;
}

// The main window shows one property panel at a time (two for a media item:
// the window panel and the item's own): each is shown so in turn, as a
// selection shows it, and its texts are read then.
void walkMainWindow(Widget &w, const Walk &walk, Findings &f)
{
    const QList<PropertyPanel *> panels = w.findChildren<PropertyPanel *>();
    QHash<PropertyPanel *, bool> wasHidden;
    for (PropertyPanel *panel : panels)
        wasHidden.insert(panel, panel->isHidden());
    w.show();
    walk.window(&w, f, [](QWidget *widget) { return !panelOf(widget); });
    const auto walkAlone = [&](PropertyPanel *shown) {
        for (PropertyPanel *panel : panels)
            panel->setVisible(panel == shown || panel->isAncestorOf(shown));
        walk.window(&w, f, [shown](QWidget *widget) { return panelOf(widget) == shown; });
    };
    for (PropertyPanel *panel : panels)
        if (!qobject_cast<MediaPanel *>(panel))
            walkAlone(panel);
    // A media panel shows an item of one of its kinds, in that kind's rows.
    for (const MediaKindRow &row : MediaKinds::rows()) {
        QVLedMediaObject item;
        item.kind = row.kind;
        w.slotSelectMediaObject(&item);
        walkAlone(w.mediaPanelOf(row.kind));
    }
    w.slotSelectMediaObject(nullptr);
    for (PropertyPanel *panel : panels)
        panel->setHidden(wasHidden.value(panel));
}

// Answers the language dialog with a choice.
std::function<int(QDialog *)> choose(int language)
{
    return [language](QDialog *dialog) {
        auto *win = qobject_cast<LanguageSetupWin *>(dialog);
        if (!win)
            return int(QDialog::Rejected);
        (language == 0 ? win->chineseBox : win->englishBox)->setChecked(true);
        win->okButton->click();
        return int(QDialog::Accepted);
    };
}

} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

    Wordings m_wordings;

private slots:
    void initTestCase()
    {
        initQvResources();
        // The set-up installs the Noto CJK fonts; without them this is the fault.
        QCOMPARE(FontStandIns::install(), QStringLiteral("Noto Sans CJK SC"));
        AppContext::setApplicationFont();
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Noto Sans CJK SC"));
        m_wordings = readWordings();
        QVERIFY(!m_wordings.chineseOnly.isEmpty());
        QVERIFY2(m_wordings.chineseOnly.contains(QString::fromUtf8("垂直对齐：")),
                 "the catalogues were read to the end");
        QVERIFY(m_wordings.englishOnly.contains(QStringLiteral("New")));
    }

    void cleanup() { AppContext::reset(); }

    void everyWindowReadsWholeAndInItsLanguage_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("chosen"); // -1: no change while running
        QTest::newRow("Chinese") << 0 << -1;
        QTest::newRow("English") << 1 << -1;
        QTest::newRow("Chinese, then English") << 0 << 1;
        QTest::newRow("English, then Chinese") << 1 << 0;
    }

    void everyWindowReadsWholeAndInItsLanguage()
    {
        QFETCH(int, start);
        QFETCH(int, chosen);
        TestEnvironment env;
        ScriptedPrompts prompts;
        AppContext::setApplicationFont(); // the environment's reset put the default back
        AppContext::Language = start;
        AppContext::installTranslators();
        Widget w;
        const auto makeEverything = [&w] {
            for (const MediaKindRow &row : MediaKinds::rows())
                w.mediaPanelOf(row.kind); // every media panel, as an operator meets them
            w.segmentSetupLabel();
            w.timingSegmentSetupLabel();
            w.programSetupLabel();
            w.journalWin();
            w.bootSetupWin();
            w.languageWin();
            w.timePointDialog();
        };
        makeEverything();
        if (chosen >= 0) {
            prompts.onDialog = choose(chosen);
            w.slotSetupLanguage();
            QCOMPARE(AppContext::Language, chosen);
            makeEverything();
        }
        const int language = chosen >= 0 ? chosen : start;

        // The segment, program and window panels hold what a click on their items put in them.
        ProjectTree *tree = w.curProjectWidget->tree();
        w.show();
        for (QTreeWidgetItem *item = tree->topLevelItem(0)->child(0); item; item = item->child(0))
            clickItem(tree, item);
        QSet<QString> names{w.curDisplayName};
        const Walk walk(language, m_wordings, names);
        Findings f;
        walkMainWindow(w, walk, f);
        // The main menu and the dialogs the main window keeps, as they show.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window == &w || window->parentWidget() != &w)
                continue;
            const bool hidden = window->isHidden();
            window->show();
            walk.window(window, f);
            window->setHidden(hidden);
        }
        // The dialogs made for one use, while they are open.
        int dialogs = 0;
        prompts.onDialog = [&](QDialog *dialog) {
            dialog->show();
            walk.window(dialog, f);
            ++dialogs;
            return int(QDialog::Rejected);
        };
        w.slotAddDisplayWindow();
        QCOMPARE(dialogs, 1);

        if (!f.empty())
            qInfo().noquote() << f.report();
        QVERIFY2(f.empty(), "see the lines above");
    }

    // The play-log viewer's cells: a whole time to the millisecond, and both results.
    void playLogCellsShowWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 0;
        QTest::newRow("English") << 1;
    }

    void playLogCellsShowWhole()
    {
        QFETCH(int, language);
        TestEnvironment env;
        ScriptedPrompts prompts;
        AppContext::setApplicationFont();
        AppContext::Language = language;
        AppContext::installTranslators();
        PlayLog::setDatabasePath(env.path("log.db"));
        {
            dataBaseConn log(env.path("log.db"));
            const QDateTime begin(QDate(2026, 12, 10), QTime(23, 58, 59, 888));
            for (const bool succeeded : {true, false}) {
                const QStringList r
                    = PlayLog::makeRow(QStringLiteral("a.png"), begin, begin.addSecs(60), 60000, succeeded);
                log.insertLog(r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), r.value(6));
            }
        }
        Widget w;
        QStringList cut;
        w.mediaPanelOf(QStringLiteral("video"));
        w.setVideoProgress(8);
        bool found = false;
        for (QLabel *label : w.findChildren<QLabel *>()) {
            if (label->text() != QLatin1String("00:00:08"))
                continue;
            found = true;
            QVector<Spot> spots;
            labelSpots(label, spots);
            for (const Spot &spot : spots)
                if (spot.needed > spot.given)
                    cut << QStringLiteral("video position needs %1 px, has %2").arg(spot.needed).arg(spot.given);
        }
        QVERIFY(found);

        JournalWin *journal = w.journalWin();
        journal->fromDateEdit->setDate(QDate(2026, 12, 10));
        journal->toDateEdit->setDate(QDate(2026, 12, 10));
        journal->slotFindDate();
        QTableWidget *table = journal->resultTable;
        QCOMPARE(table->rowCount(), 2);
        QVERIFY(table->item(0, 2)->text().startsWith(QLatin1String("2026-12-10 23:58:59")));
        QAbstractItemView *view = table;
        for (const int column : {2, 3, 4}) {
            if (view->sizeHintForColumn(column) > table->columnWidth(column))
                cut << QStringLiteral("%1 needs %2 px, has %3")
                           .arg(table->item(0, column)->text())
                           .arg(view->sizeHintForColumn(column))
                           .arg(table->columnWidth(column));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Where there is no desktop folder the file dialogs start in the home
    // folder, with no name typed in; where there is one, in it.
    void fileDialogsStartAtHomeWithoutADesktop()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        QCOMPARE(QDir(Prompts::startFolder()), QDir(home.path()));

        // The real dialog, as the operator meets it.
        QString shownFolder, typedName = QStringLiteral("(not seen)");
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shownFolder = dialog->directory().absolutePath();
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                typedName = name->text();
            dialog->reject();
        });
        look.start(20);
        Prompts::current().openFileName(nullptr, QStringLiteral("Open"), Prompts::startFolder(),
                                        QStringLiteral("Schedule(*.qvsc)"));
        look.stop();
        QCOMPARE(QDir(shownFolder), QDir(home.path()));
        QCOMPARE(typedName, QString());

        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Desktop")));
        QCOMPARE(QDir(Prompts::startFolder()), QDir(home.filePath(QStringLiteral("Desktop"))));
    }
};

QTEST_MAIN(TextFitTest)
#include "test_textfit.moc"
