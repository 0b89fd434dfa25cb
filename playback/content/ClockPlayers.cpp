// The clock and count-timer players: what each copies from its item.

#include "playback/content/ClockPlayers.h"

#include "model/QVLedMediaObject.h"
#include "playback/content/AnalogClockWidget.h"
#include "playback/content/ContentBackground.h"
#include "playback/content/DigitalTimerWin.h"
#include "playback/content/digitalClockWidget.h"

#include <QGraphicsOpacityEffect>

// ---- digital clock ----------------------------------------------------

void DigitalClockPlayer::startTicking()
{
    // After the base class starts ticking, the widget's slotTimeout() is called once by hand.
    TickingPlayer::startTicking();
    m_widget->slotTimeout();
}

// Copies the item's digitalClock block into the widget field by field, all before startTicking()
// (whose override calls slotTimeout() at once) and before showFirstPicture(); the purpose argument
// is not used.
void DigitalClockPlayer::showItem(QVLedMediaObject *item, Purpose)
{
    digitalClockWidget *clock = widget();
    const DigitalClockProperty &p = item->digitalClock;
    // apply() replaces whatever background the previous item left; with SetPixmap, a picture style
    // other than 0 (tiled) or 1 (stretched) becomes the label's own pixmap.
    ContentBackground::apply(clock, ContentBackground::of(p), ContentBackground::OtherStyles::SetPixmap);
    clock->dateStyle = p.dateStyle;
    clock->setItemText(p.fixedText);
    clock->fontFamily = p.fontFamily;
    clock->fontSize = p.fontSize;
    clock->bold = p.bold;
    clock->italic = p.italic;
    clock->underline = p.underline;
    clock->textColour = p.textColour;
    clock->yearOn = p.yearOn;
    clock->monthOn = p.monthOn;
    clock->dayOn = p.dayOn;
    clock->hourOn = p.hourOn;
    clock->minuteOn = p.minuteOn;
    clock->secondOn = p.secondOn;
    clock->amPmOn = p.amPmOn;
    clock->weekOn = p.weekOn;
    clock->twoDigit = p.twoDigit;
    clock->hour12 = p.hour12;
    clock->multiRow = p.multiRow;
    clock->timeDiffMode = p.timeDiffMode;
    clock->timeDiff = p.timeDiff;
    clock->colourful = p.colourful;
    startTicking();
    showFirstPicture();
}

// ---- analog clock -----------------------------------------------------

void AnalogClockPlayer::startTicking()
{
    // Same order as the digital clock: base ticking first, then one slotTimeout() call by hand.
    TickingPlayer::startTicking();
    m_widget->slotTimeout();
}

// Copies the analogClock block's scales, hand colours, date and week settings and time offset into
// the widget before ticking starts.
void AnalogClockPlayer::showItem(QVLedMediaObject *item, Purpose)
{
    AnalogClockWidget *clock = widget();
    const AnalogClockProperty &p = item->analogClock;
    ContentBackground::apply(clock, ContentBackground::of(p), ContentBackground::OtherStyles::SetPixmap);
    clock->timeScaleStyle = p.timeScaleStyle;
    clock->timeScaleWidth = p.timeScaleWidth;
    clock->timeScaleHeight = p.timeScaleHeight;
    clock->timeScaleColour = p.timeScaleColour;
    clock->minuteScaleColour = p.minuteScaleColour;
    clock->minuteScaleWidth = p.minuteScaleWidth;
    clock->minuteScaleHeight = p.minuteScaleHeight;
    clock->minuteScaleStyle = p.minuteScaleStyle;
    clock->hourHandColour = p.hourHandColour;
    clock->minuteHandColour = p.minuteHandColour;
    clock->secondHandColour = p.secondHandColour;
    clock->dateOn = p.dateOn;
    clock->weekOn = p.weekOn;
    clock->textColour = p.textColour;
    clock->dateColour = p.dateColour;
    clock->weekColour = p.weekColour;
    clock->monthDayStyle = p.monthDayStyle;
    clock->text = p.text;
    clock->timeDiff = p.timeDiff;
    clock->timeDiffMode = p.timeDiffMode;
    startTicking();
    showFirstPicture();
}

// ---- count timer ------------------------------------------------------

void DigitalTimerPlayer::showItem(QVLedMediaObject *item, Purpose)
{
    DigitalTimerWin *timer = widget();
    // The effect is made on the first showing only; later items reuse it and just set its level.
    if (!timer->graphicsEffect())
        timer->setGraphicsEffect(new QGraphicsOpacityEffect(timer)); // the timer widget owns it
    const DigitalTimerProperty &p = item->digitalTimer;
    // The count timer sets its style sheet itself, so the colour goes in as a background rule and
    // a picture is painted under it by paintPicture() instead of through apply().
    timer->setBackgroundRule(ContentBackground::styleSheet(ContentBackground::of(p)));
    ContentBackground::paintPicture(timer, ContentBackground::of(p));
    // If the widget carries some other effect, the cast gives null and transparency is skipped.
    if (auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(timer->graphicsEffect())) {
        // Transparency is clamped to 0..10 and read as tenths: 7 gives 0.7, 15 gives 1.0, -2 gives
        // 0.0.
        const qreal level = qBound(0, p.transparency, 10) / 10.0;
        opacity->setOpacity(level);
        // A fully opaque effect draws like none, but through an extra picture every tick.
        opacity->setEnabled(level < 1.0);
    }
    timer->numberColour = p.numberColour;
    timer->countMode = p.countMode;
    timer->length = p.length;
    // Count mode 1 starts from 00:00:00; any other mode starts from the full length, so a length
    // of 00:05:00 first shows 00:05:00.
    timer->value = p.countMode == 1 ? QTime(0, 0) : p.length;
    startTicking();
    timer->showValue();
    showFirstPicture();
}
