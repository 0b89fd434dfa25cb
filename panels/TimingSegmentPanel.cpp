// The timing-segment panel: its controls, how a segment fills them, the
// play-property slots and the time points' add, edit and delete.

#include "panels/TimingSegmentPanel.h"

#include "base/Prompts.h"
#include "model/ScheduleRecords.h"
#include "panels/PanelHost.h"
#include "panels/TimePointLabel.h"
#include "panels/TimingSegmentTimePropertyWin.h"
#include "panels/controls/FillGuard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// Shared height of the single-line controls: the title row, the list caption, the spin boxes and
// their unit labels.
constexpr int kRowHeight = 26;

// Makes a 30×30 button at the top of its parent at column x. The icon comes from the resource path
// built from image, so "add_time" loads ":/images/add_time.png". iconSide sets how large the
// square icon is drawn inside the button.
QPushButton *makeIconButton(QWidget *parent, int x, const char *image, int iconSide)
{
    auto *button = new QPushButton(parent);
    button->setGeometry(x, 0, 30, 30);
    button->setIcon(QIcon(QStringLiteral(":/images/%1.png").arg(QLatin1String(image))));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Makes a spin box limited to minimum..maximum at the shared row height. QSpinBox clamps any value
// set outside that range.
QSpinBox *makeSpin(QWidget *parent, int minimum, int maximum)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setFixedHeight(kRowHeight);
    return spin;
}

QLabel *makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(kRowHeight);
    return label;
}
} // namespace

// Placed once: maximising the main window leaves this panel at its first size.
TimingSegmentPanel::TimingSegmentPanel(PanelHost &host, QWidget *workArea) : PropertyPanel(host, workArea)
{
    // The widgets below use fixed coordinates, so their positions assume the panel size set here.
    placeInPropertyArea();
    buildTitleRow();
    buildListHeader();
    // Starts with no rows; fill and the add command append one row per time point, in list order.
    m_table = new QTableWidget(0, 1, this);
    // Starts at y 70, right below the list header (y 40, 30 high).
    m_table->setGeometry(10, 70, 680, 270);
    m_table->setColumnWidth(0, 680);
    m_table->horizontalHeader()->hide();
    // Cells can't be typed into: a point's text changes only through the edit dialog, which
    // rewrites the point's label.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    buildPlayGroup();
    // Wiring comes last: buildPlayGroup checks the count radio before any slot is connected, so
    // building the panel writes nothing into a segment.
    connectControls();
}

void TimingSegmentPanel::buildTitleRow()
{
    auto *title = new QWidget(this);
    title->setGeometry(10, 10, 320, kRowHeight);
    m_nameLabel = new QLabel(title);
    m_nameLabel->setGeometry(0, 0, 60, kRowHeight);
    m_nameEdit = new QLineEdit(title);
    m_nameEdit->setGeometry(60, 0, 260, kRowHeight);
    m_nameEdit->setReadOnly(true); // shows the name; edits nothing
}

// The three buttons sit 35 pixels apart (580, 615, 650). Each is 30 wide, so the last one ends at
// 680, the header's width.
void TimingSegmentPanel::buildListHeader()
{
    auto *header = new QWidget(this);
    header->setGeometry(10, 40, 680, 30);
    m_listLabel = new QLabel(header);
    m_listLabel->setGeometry(0, 0, 150, kRowHeight);
    m_addButton = makeIconButton(header, 580, "add_time", 26);
    m_editButton = makeIconButton(header, 615, "edit_time", 18);
    m_deleteButton = makeIconButton(header, 650, "del_time", 22);
}

void TimingSegmentPanel::buildPlayGroup()
{
    m_playGroup = new QGroupBox(this);
    // Placed at y 350, 10 pixels below the table's bottom edge (70 + 270).
    m_playGroup->setGeometry(10, 350, 680, 120);
    m_whenLabel = new QLabel(m_playGroup);
    m_whenLabel->setFixedSize(150, 40);
    m_playLengthRadio = new QRadioButton(m_playGroup);
    m_playLengthRadio->setFixedHeight(kRowHeight);
    // Minutes start at 1, while seconds and times may be 0.
    m_minutesSpin = makeSpin(m_playGroup, 1, 1000);
    m_minutesLabel = makeLabel(m_playGroup);
    m_secondsSpin = makeSpin(m_playGroup, 0, 1000);
    m_secondsLabel = makeLabel(m_playGroup);
    m_playCountRadio = new QRadioButton(m_playGroup);
    m_playCountRadio->setFixedHeight(kRowHeight);
    m_timesSpin = makeSpin(m_playGroup, 0, 1000);
    m_timesLabel = makeLabel(m_playGroup);

    auto *grid = new QGridLayout(m_playGroup);
    // The caption spans grid rows 1 and 2 in column 0. The length controls take row 2's peer row
    // 0, the count controls take row 2, and row 1 stays empty between them.
    grid->addWidget(m_whenLabel, 1, 0, 2, 1);
    grid->addWidget(m_playLengthRadio, 0, 2);
    grid->addWidget(m_minutesSpin, 0, 3);
    grid->addWidget(m_minutesLabel, 0, 4);
    grid->addWidget(m_secondsSpin, 0, 5);
    grid->addWidget(m_secondsLabel, 0, 6);
    grid->addWidget(m_playCountRadio, 2, 2);
    grid->addWidget(m_timesSpin, 2, 3);
    grid->addWidget(m_timesLabel, 2, 4);

    // By default the panel is in play-count mode: the times box is enabled and the minutes and
    // seconds boxes are not.
    m_playCountRadio->setChecked(true);
    setLengthChosen(false);
}

void TimingSegmentPanel::connectControls()
{
    connect(m_addButton, &QPushButton::clicked, this, &TimingSegmentPanel::slotTimingSegmentAdd);
    connect(m_editButton, &QPushButton::clicked, this, &TimingSegmentPanel::slotTimingSegmentEdit);
    connect(m_deleteButton, &QPushButton::clicked, this, &TimingSegmentPanel::slotTimingSegmentDel);
    // Both radios share the group box, so switching mode emits toggled(false) on one and
    // toggled(true) on the other; each slot handles both values.
    connect(m_playLengthRadio, &QRadioButton::toggled, this, &TimingSegmentPanel::slottimingSegmentPlay1);
    connect(m_playCountRadio, &QRadioButton::toggled, this, &TimingSegmentPanel::slottimingSegmentPlay2);
    connect(m_minutesSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &TimingSegmentPanel::slotTimingSegmentMinChanged);
    connect(m_secondsSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &TimingSegmentPanel::slotTimingSegmentSecChanged);
    connect(m_timesSpin, qOverload<int>(&QSpinBox::valueChanged), this,
            &TimingSegmentPanel::slotTimingSegmentTimesChanged);
}

void TimingSegmentPanel::trUpdate()
{
    m_nameLabel->setText(tr("Name:"));
    m_listLabel->setText(tr("Time Point List"));
    m_playGroup->setTitle(tr("Play Property"));
    m_whenLabel->setText(tr("When reached the\n time point,"));
    m_playLengthRadio->setText(tr("Play"));
    m_minutesLabel->setText(tr("minutes"));
    m_secondsLabel->setText(tr("Sec"));
    m_playCountRadio->setText(tr("Play"));
    m_timesLabel->setText(tr("times"));
    // Only a display: no record changes, and the next segment shown puts its name back.
    m_nameEdit->setText(tr("Timing Inserted Segment"));
    m_nameEdit->setCursorPosition(0);
}

void TimingSegmentPanel::setTimePointDialog(TimingSegmentTimePropertyWin *dialog)
{
    // Add and edit return early while this pointer is null.
    m_dialog = dialog;
}

void TimingSegmentPanel::setLengthChosen(bool length)
{
    // Only the active mode's boxes can be edited: true enables minutes and seconds, false enables
    // times.
    m_minutesSpin->setEnabled(length);
    m_secondsSpin->setEnabled(length);
    m_timesSpin->setEnabled(!length);
}

// ---- filling --------------------------------------------------------------

void TimingSegmentPanel::fill(TimingObject *segment)
{
    // A null segment leaves the panel showing whatever it showed before.
    if (!segment)
        return;
    // The guard lives until fill returns. Every control in it except the name edit is connected to
    // a slot that writes into the current segment.
    const FillGuard guard{m_nameEdit, m_playLengthRadio, m_playCountRadio, m_minutesSpin, m_secondsSpin, m_timesSpin};
    m_nameEdit->setText(segment->name);
    m_nameEdit->setCursorPosition(0); // a name longer than the field shows its start
    // Drops the previous segment's rows before this segment's points are appended.
    m_table->setRowCount(0);
    for (TimePoint *point : qAsConst(segment->timePoints)) {
        if (!point)
            continue;
        // A missing label is computed once and stored in the point, so later fills and table rows
        // reuse it.
        if (point->label.isEmpty())
            point->label = TimePointLabel::of(*point);
        appendRow(point->label);
    }
    // playMode 0 means play length and 1 means play count; any other value leaves the radios and
    // box enablement as they were.
    if (segment->playMode == 0 || segment->playMode == 1) {
        (segment->playMode == 0 ? m_playLengthRadio : m_playCountRadio)->setChecked(true);
        setLengthChosen(segment->playMode == 0);
    }
    // All three values are shown whatever the mode. A stored value outside a box's range is
    // clamped by the box, so playMinutes 0 shows as 1.
    m_minutesSpin->setValue(segment->playMinutes);
    m_secondsSpin->setValue(segment->playSeconds);
    m_timesSpin->setValue(segment->playTimes);
}

void TimingSegmentPanel::appendRow(const QString &label)
{
    // Appends at the end, so row n holds the nth point added.
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setItem(row, 0, new QTableWidgetItem(label));
}

// ---- play property ---------------------------------------------------------

void TimingSegmentPanel::slottimingSegmentPlay1(bool checked)
{
    // Without a current segment, even the enablement of the boxes stays unchanged.
    TimingObject *segment = host().curTimingSegment();
    if (!segment)
        return;
    setLengthChosen(checked);
    // Only the radio that becomes checked writes. It copies what the length boxes show into the
    // segment, so switching mode stores the visible values.
    if (!checked)
        return;
    segment->playMode = 0;
    segment->playMinutes = m_minutesSpin->value();
    segment->playSeconds = m_secondsSpin->value();
    emit sigTimingSegmentChanged(segment);
}

void TimingSegmentPanel::slottimingSegmentPlay2(bool checked)
{
    TimingObject *segment = host().curTimingSegment();
    if (!segment)
        return;
    // The negation keeps enablement consistent with setLengthChosen: checking count disables
    // minutes and seconds.
    setLengthChosen(!checked);
    if (!checked)
        return;
    segment->playMode = 1;
    segment->playTimes = m_timesSpin->value();
    emit sigTimingSegmentChanged(segment);
}

void TimingSegmentPanel::slotTimingSegmentMinChanged(int minutes)
{
    // Minutes and seconds are stored together, so the segment's pair always matches both boxes,
    // whatever the mode.
    if (TimingObject *segment = host().curTimingSegment()) {
        segment->playMinutes = minutes;
        segment->playSeconds = m_secondsSpin->value();
        emit sigTimingSegmentChanged(segment);
    }
}

void TimingSegmentPanel::slotTimingSegmentSecChanged(int seconds)
{
    if (TimingObject *segment = host().curTimingSegment()) {
        segment->playMinutes = m_minutesSpin->value();
        segment->playSeconds = seconds;
        emit sigTimingSegmentChanged(segment);
    }
}

void TimingSegmentPanel::slotTimingSegmentTimesChanged(int times)
{
    TimingObject *segment = host().curTimingSegment();
    // A times change is stored only in count mode.
    if (!segment || !m_playCountRadio->isChecked())
        return;
    segment->playTimes = times;
    emit sigTimingSegmentChanged(segment);
}

// ---- time points -------------------------------------------------------------

TimePoint *TimingSegmentPanel::currentPoint(const char *noSelectionText, int *row)
{
    // The current segment comes from the host; the out-parameter is always set, even when there is
    // no segment.
    TimingObject *segment = host().curTimingSegment();
    *row = m_table->currentRow();
    // QList::value returns nullptr for an index past the end, so row -1 and rows beyond the list
    // both give no point. The prompt appears only when a segment exists but no point is found; the
    // text is marked with QT_TR_NOOP by the caller and translated here.
    TimePoint *point = segment && *row >= 0 ? segment->timePoints.value(*row) : nullptr;
    if (segment && !point)
        Prompts::current().information(host().dialogParent(), tr("info"), tr(noSelectionText));
    return point;
}

void TimingSegmentPanel::slotTimingSegmentAdd()
{
    TimingObject *segment = host().curTimingSegment();
    if (!segment || !m_dialog)
        return;
    // Resets the dialog before showing it, so an add starts with all days checked and no specified
    // date.
    m_dialog->resetForAdd();
    if (Prompts::current().execDialog(m_dialog) != QDialog::Accepted)
        return;
    // The point is allocated only after the dialog is accepted, so cancelling creates nothing.
    auto *point = new TimePoint;
    m_dialog->writePoint(*point);
    // Appending to both the list and the table keeps the table row index equal to the list index.
    segment->timePoints << point;
    emit sigTimingSegmentChanged(segment);
    appendRow(point->label);
}

void TimingSegmentPanel::slotTimingSegmentEdit()
{
    int row = -1;
    TimePoint *point = currentPoint(QT_TR_NOOP("please select the time point to edit!"), &row);
    if (!point || !m_dialog)
        return;
    // Changes reach the point only on acceptance. writePoint also recomputes the label shown in
    // the row.
    m_dialog->loadPoint(*point);
    if (Prompts::current().execDialog(m_dialog) != QDialog::Accepted)
        return;
    m_dialog->writePoint(*point);
    emit sigTimingSegmentChanged(host().curTimingSegment());
    if (QTableWidgetItem *item = m_table->item(row, 0))
        item->setText(point->label);
}

void TimingSegmentPanel::slotTimingSegmentDel()
{
    int row = -1;
    TimePoint *point = currentPoint(QT_TR_NOOP("please select the time point to delete!"), &row);
    if (!point)
        return;
    // The confirmation defaults to No.
    if (Prompts::current().question(host().dialogParent(), tr("info"),
                                    tr("Are you sure to delete the selected time point?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The segment can't be null here, because currentPoint returns null when there is no segment.
    TimingObject *segment = host().curTimingSegment();
    // The point is removed from the list and freed. The row at the same index goes too, so the
    // table and list stay aligned.
    segment->timePoints.removeAt(row);
    delete point;
    emit sigTimingSegmentChanged(segment);
    m_table->removeRow(row);
}
