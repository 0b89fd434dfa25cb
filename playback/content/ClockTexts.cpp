// The clocks' texts and hand angles, computed from a moment.

#include "playback/content/ClockTexts.h"

#include <cmath>

namespace ClockTexts {

// Mode 0 adds the offset to now, mode 1 subtracts it, any other mode leaves now as it is; with now
// at 23:30 and offset 01:00:00 in mode 0 the moment is 00:30 on the next date.
Moment shifted(const QDateTime &now, int mode, const QTime &offset)
{
    // An invalid offset reads as -1 hours, minutes and seconds; it is no offset at all.
    const qint64 seconds = offset.isValid() ? QTime(0, 0).secsTo(offset) : 0;
    qint64 shift = 0;
    if (mode == 0)
        shift = seconds;
    else if (mode == 1)
        shift = -seconds;
    // Moving the whole date-time counts the next day from exactly midnight on.
    const QDateTime moved = now.addSecs(shift);
    return {moved.time(), moved.date()};
}

// Maps Qt's dayOfWeek, 1 for Monday to 7 for Sunday, to its untranslated source name, marked for
// translation in the digitalClockWidget context; an out-of-range day gives an empty string.
const char *weekdaySource(int dayOfWeek)
{
    static const char *const names[]
        = {QT_TRANSLATE_NOOP("digitalClockWidget", "Monday"),    QT_TRANSLATE_NOOP("digitalClockWidget", "Tuesday"),
           QT_TRANSLATE_NOOP("digitalClockWidget", "Wednesday"), QT_TRANSLATE_NOOP("digitalClockWidget", "Thursday"),
           QT_TRANSLATE_NOOP("digitalClockWidget", "Friday"),    QT_TRANSLATE_NOOP("digitalClockWidget", "Saturday"),
           QT_TRANSLATE_NOOP("digitalClockWidget", "Sunday")};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[dayOfWeek - 1] : "";
}

namespace {
// Joins the enabled hour, minute and second with colons and chops one trailing colon: hour and
// minute on, second off gives hh:mm.
QString timeLineOf(const DigitalTexts &t, const DigitalFormat &f)
{
    QString hour;
    if (f.hourOn) {
        hour = t.hour;
        // A 12-hour clock counts 12, 1, ..., 11 in each half of the day: the hour after midnight is 12.
        const int h = t.hour.toInt();
        // Only hours 13..23 and 0 change: 15 becomes 03, padded to two digits, 00 becomes 12, and
        // 01..12 stay as they are.
        if (f.hour12 && (h > 12 || h == 0))
            hour = QStringLiteral("%1").arg(h == 0 ? 12 : h - 12, 2, 10, QLatin1Char('0'));
        hour += QLatin1Char(':');
    }
    const QString minute = f.minuteOn ? t.minute + QLatin1Char(':') : QString();
    const QString second = f.secondOn ? t.second : QString();
    QString line = hour + minute + second;
    if (line.endsWith(QLatin1Char(':')))
        line.chop(1);
    return line;
}

QString dateLineOf(const DigitalTexts &t, const DigitalFormat &f)
{
    const QString year = f.yearOn ? t.year + QLatin1Char('/') : QString();
    const QString month = f.monthOn ? t.month + QLatin1Char('/') : QString();
    const QString day = f.dayOn ? t.day + QLatin1Char('/') : QString();
    QString line;
    // Style 0 orders year/month/day, 1 day/month/year, 2 month/day/year; any other style gives no
    // date line at all.
    switch (f.dateStyle) {
    case 0:
        line = year + month + day;
        break;
    case 1:
        line = day + month + year;
        break;
    case 2:
        line = month + day + year;
        break;
    default:
        return QString();
    }
    if (line.endsWith(QLatin1Char('/')))
        line.chop(1);
    return line;
}
} // namespace

DigitalTexts digital(const Moment &moment, const DigitalFormat &format, const QString &am, const QString &pm,
                     const QString &weekName)
{
    DigitalTexts t;
    // The time is split from a 24-hour HH.mm.ss string; value() gives an empty string for any
    // missing part, as for an invalid time.
    const QStringList clock = moment.time.toString(QStringLiteral("HH.mm.ss")).split(QLatin1Char('.'));
    t.hour = clock.value(0);
    t.minute = clock.value(1);
    t.second = clock.value(2);
    if (format.amPmOn)
        t.amPm = t.hour.toInt() < 12 ? am : pm; // noon on is afternoon
    // The time line, like the am/pm choice above, reads the hour before the disabled parts are
    // cleared below.
    t.timeLine = timeLineOf(t, format);
    if (!format.hourOn)
        t.hour.clear();
    if (!format.minuteOn)
        t.minute.clear();
    if (!format.secondOn)
        t.second.clear();

    const QStringList date = moment.date.toString(QStringLiteral("yyyy.MM.dd")).split(QLatin1Char('.'));
    // twoDigit keeps only the last two digits of the year.
    t.year = format.twoDigit ? date.value(0).right(2) : date.value(0);
    t.month = date.value(1);
    t.day = date.value(2);
    t.week = format.weekOn ? weekName : QString();
    t.dateLine = dateLineOf(t, format);
    return t;
}

QString singleLine(const QString &fixedText, const DigitalTexts &t)
{
    // The separators are fixed, so empty parts still leave their spaces in the line.
    return fixedText + QLatin1Char(' ') + t.dateLine + QLatin1String("  ") + t.week + QLatin1String("  ") + t.timeLine
           + t.amPm + QLatin1Char(' ');
}

QStringList rows(const QString &itemText, const QString &fixedText, const DigitalTexts &t)
{
    QStringList list;
    if (!itemText.isEmpty())
        list << fixedText;
    if (!t.dateLine.isEmpty())
        list << t.dateLine;
    if (!t.week.isEmpty())
        list << t.week;
    const QString time = t.timeLine + t.amPm;
    if (!time.isEmpty())
        list << time;
    return list;
}

QVector<int> bandTops(int height, int lineSpacing, int count)
{
    QVector<int> tops;
    if (count <= 0)
        return tops;
    // Spreads count lines of lineSpacing height with equal gaps above, between and below: height
    // 100, spacing 20, count 3 gives gap 10 and tops 10, 40, 70.
    const int gap = (height - lineSpacing * count) / (count + 1);
    for (int i = 0; i < count; ++i)
        tops << (lineSpacing + gap) * i + gap;
    return tops;
}

HandAngles handAngles(const QTime &time)
{
    // An invalid time gives a default-constructed HandAngles.
    if (!time.isValid())
        return {};
    const auto turn = [](qreal degrees) { return std::fmod(degrees, 360.0); };
    // The hour hand turns 30 degrees per hour plus the minute's share, the minute hand 6 per
    // minute plus the second's share, the second hand 6 per second; 15:30:00 gives 465 wrapped to
    // 105, then 180 and 0.
    return {turn(30.0 * (time.hour() + time.minute() / 60.0)), turn(6.0 * (time.minute() + time.second() / 60.0)),
            turn(6.0 * time.second())};
}

QString analogDate(const QDate &date, int monthDayStyle, const QString &previous)
{
    // Style 0 gives MM/dd, 1 gives dd/MM; any other style returns previous unchanged.
    if (monthDayStyle == 0)
        return date.toString(QStringLiteral("MM/dd"));
    if (monthDayStyle == 1)
        return date.toString(QStringLiteral("dd/MM"));
    return previous;
}

} // namespace ClockTexts
