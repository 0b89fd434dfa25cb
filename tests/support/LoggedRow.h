#pragma once

// A play-log row as the screen tests hold it against what was read from the
// X server: its item's name, its span in milliseconds since the epoch on the
// system's clock, and whether it failed.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

struct LoggedRow
{
    QString name;
    qint64 beginMs = 0;
    qint64 endMs = 0;
    bool failed = false;
    QString text; // the whole row, for a failure's message
};

// A row's date and time ("yyyy-MM-dd", "HH:mm:ss:zzz") as milliseconds since the epoch.
inline qint64 wallMsOf(const QString &date, const QString &time)
{
    return QDateTime(QDate::fromString(date, QStringLiteral("yyyy-MM-dd")),
                     QTime::fromString(time, QStringLiteral("HH:mm:ss:zzz")))
        .toMSecsSinceEpoch();
}
