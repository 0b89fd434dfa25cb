/*
 * Builds the drop-down main menu: four stacked sections, each a header label over a row label that
 * holds menuButtons in a horizontal layout. Each button's sigBtnPressed is connected to a slot on
 * the main window passed in as widget. trUpdate writes every caption and header from the
 * translation tables; the constructor calls it once, after all eleven buttons and four headers
 * exist. The window filters its own events and hides itself when it stops being the active window.
 */
#include "shell/MainMenuBKLabel.h"

#include "shell/Widget.h"
#include "shell/menuButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>

#include <initializer_list>
#include <utility>

namespace {
// The icon comes from the resource path built from the image name, so "top_play" loads
// ":/images/top_play.png"; the caption given here is written again by trUpdate.
menuButton *commandButton(const char *image, const QString &caption, QWidget *row)
{
    return new menuButton(QPixmap(QStringLiteral(":/images/%1.png").arg(QLatin1String(image))), caption, row);
}

// The source texts of the section headers, top to bottom.
const char *const kSectionHeaders[] = {QT_TRANSLATE_NOOP("MainMenuBKLabel", "solution"),
                                       QT_TRANSLATE_NOOP("MainMenuBKLabel", "control"),
                                       QT_TRANSLATE_NOOP("MainMenuBKLabel", "set system"),
                                       QT_TRANSLATE_NOOP("MainMenuBKLabel", "set system")};

// A section is a header line over a row of buttons, 120 pixels per section.
QLabel *makeSection(QLabel *menu, int index, QLabel **header)
{
    // Section i starts at 20 + 120·i, giving 20, 140, 260 and 380. Its row begins 32 pixels lower
    // and is 80 tall, so the last row ends at 380 + 32 + 80 = 492, inside the window's fixed
    // height of 520.
    const int top = 20 + index * 120;
    auto *title = new QLabel(menu);
    *header = title;
    title->setGeometry(10, top, 360, 32);
    title->setStyleSheet(QStringLiteral("border-bottom:2px solid #696969;color:white;font:14px"));
    auto *row = new QLabel(menu);
    row->setGeometry(10, top + 32, 360, 80);
    return row;
}

void layOut(QLabel *row, std::initializer_list<menuButton *> buttons)
{
    // The layout is made on the row, so the row owns it. The trailing stretch keeps the buttons
    // packed to the left instead of spread over the 360-pixel row, with 20 pixels between buttons
    // and 10 above and below them.
    auto *layout = new QHBoxLayout(row);
    for (menuButton *button : buttons)
        layout->addWidget(button);
    layout->addStretch();
    layout->setSpacing(20);
    layout->setContentsMargins(0, 10, 0, 10);
}
} // namespace

MainMenuBKLabel::MainMenuBKLabel(Widget *widget, QWidget *parent) : QLabel(parent), widget(widget)
{
    // A tool window is owned by the main window where the window manager sees
    // it, so it opens above that always-on-top window and off the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QLabel {background:#293955}"));
    setFixedSize(380, 520);
    // The window filters its own events, which is how eventFilter receives WindowDeactivate for
    // it.
    installEventFilter(this);

    // makeSection stores each header pointer in m_sectionHeaders. trUpdate dereferences all four,
    // so every index must be filled before it runs.
    QLabel *row = makeSection(this, 0, &m_sectionHeaders[0]);
    newButton = commandButton("main_doc", tr("New"), row);
    openButton = commandButton("OpenSolution", tr("Open"), row);
    saveButton = commandButton("SaveSolution", tr("Save"), row);
    saveAsButton = commandButton("SaveSolution", tr("SaveAs"), row);
    layOut(row, {newButton, openButton, saveButton, saveAsButton});
    connect(newButton, &menuButton::sigBtnPressed, widget, &Widget::slotNewDoc);
    connect(openButton, &menuButton::sigBtnPressed, widget, &Widget::slotOpenDoc);
    connect(saveButton, &menuButton::sigBtnPressed, widget, &Widget::slotSaveDoc);
    connect(saveAsButton, &menuButton::sigBtnPressed, widget, &Widget::slotSaveAsDoc);

    row = makeSection(this, 1, &m_sectionHeaders[1]);
    playButton = commandButton("top_play", tr("play"), row);
    pauseButton = commandButton("top_pause", tr("pause"), row);
    stopButton = commandButton("top_stop", tr("stop"), row);
    layOut(row, {playButton, pauseButton, stopButton});
    connect(playButton, &menuButton::sigBtnPressed, widget, &Widget::slotMenuPlay);
    connect(pauseButton, &menuButton::sigBtnPressed, widget, &Widget::slotMenuPause);
    connect(stopButton, &menuButton::sigBtnPressed, widget, &Widget::slotMenuStop);

    row = makeSection(this, 2, &m_sectionHeaders[2]);
    setBootButton = commandButton("sys_setting", tr("SetBoot"), row);
    setPlayButton = commandButton("notepad", tr("SetPlay"), row);
    layOut(row, {setBootButton, setPlayButton});
    connect(setBootButton, &menuButton::sigBtnPressed, widget, &Widget::slotSetBoot);
    connect(setPlayButton, &menuButton::sigBtnPressed, widget, &Widget::slotSetPlay);

    // "help" has no command.
    row = makeSection(this, 3, &m_sectionHeaders[3]);
    languageButton = commandButton("language", tr("language"), row);
    helpButton = commandButton("help", tr("help"), row);
    layOut(row, {languageButton, helpButton});
    connect(languageButton, &menuButton::sigBtnPressed, widget, &Widget::slotSetupLanguage);
    // Runs last, when every button pointer it writes through is set.
    trUpdate();
}

void MainMenuBKLabel::trUpdate()
{
    // Pairs each button with its source text, which tr looks up in the MainMenuBKLabel context.
    // Both this list and the constructor name the same strings.
    const std::pair<menuButton *, QString> captions[] = {
        {newButton, tr("New")},         {openButton, tr("Open")},       {saveButton, tr("Save")},
        {saveAsButton, tr("SaveAs")},   {playButton, tr("play")},       {pauseButton, tr("pause")},
        {stopButton, tr("stop")},       {setBootButton, tr("SetBoot")}, {setPlayButton, tr("SetPlay")},
        {languageButton, tr("language")}, {helpButton, tr("help")},
    };
    for (const auto &entry : captions) {
        entry.first->caption = entry.second;
        // update() schedules a repaint, so the caption written above appears without waiting for
        // another paint.
        entry.first->update();
    }
    // The headers follow the language too: a header left in the old one reads as a fault.
    for (int i = 0; i < kSectionCount; ++i)
        m_sectionHeaders[i]->setText(tr(kSectionHeaders[i]));
}

bool MainMenuBKLabel::eventFilter(QObject *watched, QEvent *event)
{
    // Only deactivation of the menu itself hides it. The event still goes on to the base filter,
    // so nothing is swallowed.
    if (watched == this && event->type() == QEvent::WindowDeactivate)
        hide();
    return QLabel::eventFilter(watched, event);
}
