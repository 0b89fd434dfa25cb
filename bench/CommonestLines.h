#pragma once

// The lines of a log file written most often, with their counts: what fills
// a terminal or a service log over a run.

#include <QFile>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// With `numbersAsOne`, lines that differ only in their numbers count as one
// (numbers read as "#").
inline QStringList commonestLines(const QString &path, int count, bool numbersAsOne)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QFile file(path);
    QMap<QString, int> lines;
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (numbersAsOne)
                line.replace(number, QStringLiteral("#"));
            ++lines[line.left(120)];
        }
    }
    QList<QPair<int, QString>> sorted;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList result;
    for (const auto &line : sorted.mid(0, count))
        result << QStringLiteral("%1 x  %2").arg(line.first, 6).arg(line.second);
    return result;
}
