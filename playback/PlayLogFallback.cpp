// The play log's fallback files.

#include "playback/PlayLogFallback.h"

#include "base/AppContext.h"
#include "platform/Folders.h"

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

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
    const int columns = row.value(7).isEmpty() ? 7 : 8;
    for (int column = 0; column < columns; ++column) {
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

QList<QStringList> readRows(const QByteArray &text)
{
    QList<QStringList> rows;
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // the end of the text, or a line cut short
    for (const QByteArray &line : qAsConst(lines)) {
        if (line.endsWith('\r'))
            continue; // closed after it was cut short
        const QStringList row = decode(QString::fromUtf8(line));
        bool isRowid = false;
        if (row.size() == 7 || (row.size() == 8 && row.last().toLongLong(&isRowid) > 0 && isRowid))
            rows << row;
    }
    return rows;
}

namespace {
QAtomicPointer<void> stepHook;

// Held by every append and every setting aside: a file renamed while an
// append had it open would take the append's rows along into a batch that
// has perhaps been read already and is removed once merged. Never freed: a
// writer that hangs in the disk at exit may still come back to it.
QMutex &filesLock()
{
    static QMutex *lock = new QMutex;
    return *lock;
}

void reached(const char *step)
{
    if (auto hook = reinterpret_cast<StepHook>(stepHook.loadAcquire()))
        hook(step);
}

// True when the file's last line has no line end: a process ended while appending it.
bool endsInACutLine(const QString &path)
{
    QFile file(path);
    char last = '\n';
    if (file.open(QIODevice::ReadOnly) && file.size() > 0 && file.seek(file.size() - 1))
        file.getChar(&last);
    return last != '\n';
}

// The state folder is made when missing; the log's own folder never is.
bool appendTo(const QString &path, QByteArray text, bool makeFolder, QString *error)
{
    QString folderProblem;
    if (makeFolder && !Folders::makeWritable(QFileInfo(path).absolutePath(), &folderProblem)) {
        *error = QCoreApplication::translate("PlayLog", "cannot write %1: %2").arg(path, folderProblem);
        return false;
    }
    // A cut line closed this way is told from a whole one: a whole line never holds a raw carriage return.
    if (endsInACutLine(path))
        text.prepend("\r\n");
    QFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (opened)
        reached("opened");
    if (!opened || file.write(text) != text.size() || !file.flush()) {
        *error = QCoreApplication::translate("PlayLog", "cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
} // namespace

void setStepHook(StepHook hook)
{
    stepHook.storeRelease(reinterpret_cast<void *>(hook));
}

bool append(const QString &databasePath, const QList<QStringList> &rows, QString *error, QString *keptIn)
{
    if (rows.isEmpty())
        return true;
    QByteArray text;
    for (const QStringList &row : rows)
        text += encode(row).toUtf8() + '\n';
    QMutexLocker lock(&filesLock());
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

bool setAside(const QString &placePath, const QString &batchPath)
{
    QMutex &lock = filesLock();
    if (!lock.tryLock()) {
        reached("waiting");
        lock.lock();
    }
    const bool renamed = QFile::rename(placePath, batchPath);
    lock.unlock();
    return renamed;
}

} // namespace PlayLogFallback
