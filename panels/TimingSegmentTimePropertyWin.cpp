// The time-point dialog of the timing-segment panel.

#include "panels/TimingSegmentTimePropertyWin.h"

#include "base/Clock.h"
#include "model/ScheduleRecords.h"
#include "panels/TimePointLabel.h"
#include "panels/controls/DateRangeRow.h"
#include "panels/controls/DayBoxes.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

TimingSegmentTimePropertyWin::TimingSegmentTimePropertyWin(QWidget *parent) : QDialog(parent)
{
    // The size is fixed; the layout margins below depend on this height.
    setFixedSize(540, 330);

    m_timeGroup = new QGroupBox(this);
    // A new dialog shows the clock's current time. Only hours and minutes are displayed.
    m_timeEdit = new QTimeEdit(Clock::current().currentTime(), m_timeGroup);
    m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    m_timeEdit->setFixedSize(150, 26);
    m_specifiedDateBox = new QCheckBox(m_timeGroup);
    m_dates = new DateRangeRow(Clock::current().currentDate(), DateRangeRow::ButtonLook::ImageAlways, m_timeGroup);
    auto *timeColumn = new QVBoxLayout(m_timeGroup);
    timeColumn->addWidget(m_timeEdit);
    timeColumn->addWidget(m_specifiedDateBox);
    auto *dateRow = new QHBoxLayout;
    dateRow->setSpacing(0);
    dateRow->addWidget(m_dates);
    dateRow->addStretch(5);
    timeColumn->addLayout(dateRow);

    m_dayGroup = new QGroupBox(this);
    m_days = new DayBoxes(m_dayGroup);
    auto *dayGrid = new QGridLayout(m_dayGroup);
    // Lays the day boxes out three to a row: box index d goes to row d / 3, column d % 3. With
    // seven boxes, index 6 lands at row 2, column 0.
    for (int day = 0; day < m_days->boxes().size(); ++day)
        dayGrid->addWidget(m_days->box(day), day / 3, day % 3);

    // The groups end above the ok/cancel row, so no day lies under the buttons.
    const QRect ok(80, 280, 80, 30), cancel(380, 280, 80, 30);
    auto *column = new QVBoxLayout(this);
    // Bottom margin = 330 − 280 + 4 = 54, so the layout ends at y 276, 4 pixels above the buttons'
    // top.
    column->setContentsMargins(8, 8, 8, height() - ok.top() + 4);
    column->addWidget(m_timeGroup);
    column->addWidget(m_dayGroup);
    column->addStretch();

    // The buttons use fixed geometry outside the layout, at the rectangles set above.
    m_okButton = new QPushButton(this);
    m_okButton->setGeometry(ok);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setGeometry(cancel);

    connect(m_okButton, &QPushButton::clicked, this, &TimingSegmentTimePropertyWin::slotOK);
    connect(m_cancelButton, &QPushButton::clicked, this, &TimingSegmentTimePropertyWin::slotCancel);
    connect(m_specifiedDateBox, &QCheckBox::toggled, this, &TimingSegmentTimePropertyWin::slotSpcifiedDateChecked);
    hide();
    // trUpdate runs after every widget exists, because it sets text on all of them.
    trUpdate();
}

void TimingSegmentTimePropertyWin::trUpdate()
{
    setWindowTitle(tr("Time Point Information"));
    m_timeGroup->setTitle(tr("Time"));
    m_specifiedDateBox->setText(tr("Specified date"));
    m_dates->retranslate();
    m_dayGroup->setTitle(tr("Day"));
    m_days->retranslate();
    m_okButton->setText(tr("ok"));
    m_cancelButton->setText(tr("cancel"));
}

void TimingSegmentTimePropertyWin::slotOK()
{
    // The flag is set before accept(), so it is already current when exec returns.
    cancelled = 0;
    accept();
}

void TimingSegmentTimePropertyWin::slotCancel()
{
    cancelled = 1;
    reject();
}

void TimingSegmentTimePropertyWin::slotCheckedAllWeek()
{
    m_days->checkAll();
}

void TimingSegmentTimePropertyWin::slotSpcifiedDateChecked(bool on)
{
    // The start and end edits and their buttons follow the checkbox together.
    m_dates->setEditsEnabled(on);
    m_dates->setButtonsEnabled(on);
}

void TimingSegmentTimePropertyWin::resetForAdd()
{
    // The time and the date range are not reset, so an add shows the values from the dialog's last
    // use.
    slotCheckedAllWeek();
    m_specifiedDateBox->setChecked(false);
    // Called directly because setChecked(false) emits toggled only when the box was checked; this
    // way the date row is disabled either way.
    slotSpcifiedDateChecked(false);
}

void TimingSegmentTimePropertyWin::loadPoint(const TimePoint &point)
{
    m_specifiedDateBox->setChecked(point.specifiedDate);
    // Called directly for the same reason: the box may already hold the point's state, and then no
    // toggled signal arrives.
    slotSpcifiedDateChecked(point.specifiedDate);
    m_dates->fromEdit()->setDate(point.startDate);
    m_dates->toEdit()->setDate(point.endDate);
    m_timeEdit->setTime(point.time);
    m_days->showDays(point.weekdays);
}

void TimingSegmentTimePropertyWin::writePoint(TimePoint &point) const
{
    const QTime shown = m_timeEdit->time();
    // Seconds and milliseconds are dropped: 14:05:37 is stored as 14:05:00.
    point.time = QTime(shown.hour(), shown.minute());
    point.specifiedDate = m_specifiedDateBox->isChecked();
    // The dates are written only when a specified date is chosen. Unchecking the box keeps the
    // point's earlier dates.
    if (point.specifiedDate) {
        point.startDate = m_dates->fromEdit()->date();
        point.endDate = m_dates->toEdit()->date();
    }
    point.weekdays = m_days->checkedDays();
    // The label is computed last, from the fields just written.
    point.label = TimePointLabel::of(point);
}
