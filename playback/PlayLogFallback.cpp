// The play log's fallback files.

#include "playback/PlayLogFallback.h"

#include "base/AppContext.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace PlayLogFallback {

QString pathFor(const QString &databasePath)
{
    return databasePath + QStringLiteral(".fallback.txt");
}

QString statePathFor(const QString &databasePath)
{
    const QString absolute = QFileInfo(databasePath).absoluteFilePath();
    const QByteArray key = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return AppContext::userStateFolder() + QStringLiteral("/play-log/") + QFileInfo(absolute).fileName()
           + QLatin1Char('-') + QString::fromLatin1(key) + QStringLiteral(".fallback.txt");
}

QStringList placesFor(const QString &databasePath)
{
    return {pathFor(databasePath), statePathFor(databasePath)};
}

QString encode(const QStringList &row)
{
    QStringList fields;
    for (int column = 0; column < 7; ++column) {
        QString value = row.value(column);
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        value.replace(QLatin1Char('\t'), QLatin1String("\\t"));
        value.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        value.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        fields << value;
    }
    return fields.join(QLatin1Char('\t'));
}

QStringList decode(const QString &line)
{
    QStringList fields{QString()};
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\t')) {
            fields << QString();
        } else if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            const QChar escaped = line.at(++i);
            fields.last() += escaped == QLatin1Char('t')   ? QChar(QLatin1Char('\t'))
                             : escaped == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                             : escaped == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                                           : escaped;
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

namespace {
// The state folder is made when missing; the log's own folder never is.
bool appendTo(const QString &path, const QByteArray &text, bool makeFolder, QString *error)
{
    QString folderProblem;
    if (makeFolder && !Folders::makeWritable(QFileInfo(path).absolutePath(), &folderProblem)) {
        *error = QCoreApplication::translate("PlayLog", "cannot write %1: %2").arg(path, folderProblem);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size() || !file.flush()) {
        *error = QCoreApplication::translate("PlayLog", "cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
} // namespace

bool append(const QString &databasePath, const QList<QStringList> &rows, QString *error, QString *keptIn)
{
    if (rows.isEmpty())
        return true;
    QByteArray text;
    for (const QStringList &row : rows)
        text += encode(row).toUtf8() + '\n';
    QStringList problems;
    const QStringList places = placesFor(databasePath);
    for (const QString &place : places) {
        QString problem;
        if (appendTo(place, text, place != places.first(), &problem)) {
            if (keptIn)
                *keptIn = place;
            return true;
        }
        problems << problem;
    }
    if (error)
        *error = problems.join(QStringLiteral("; "));
    return false;
}

} // namespace PlayLogFallback
