// libmpv's and its libraries' lines in the program's log.

#include "modules/mpv/MpvLog.h"

#include "base/Log.h"
#include "modules/mpv/MessageBudget.h"
#include "modules/mpv/PlaylistLines.h"

#include <QElapsedTimer>

namespace MpvLog {

void libmpvLine(const Line &line, const Origin &origin, qint64 nowMs)
{
    // Lines that are empty once trimmed are dropped before anything counts them.
    const QString text = line.text.trimmed();
    if (text.isEmpty())
        return;
    // Every player drains on the GUI thread: one state for all of them.
    static PlaylistLines playlists;
    const bool ofPlaylist = !origin.playlist.isEmpty();
    if (ofPlaylist && !playlists.mayWrite(origin.playlist, origin.entry, nowMs))
        return;
    // The reason key is the prefix and the text joined by a space, under the topic topicOf picks
    // from them.
    if (!ReasonLog::firstTime(ReasonLog::topicOf(line.prefix, text), line.prefix + QLatin1Char(' ') + text))
        return;
    // The playlist is charged only for a line that passed ReasonLog, since a repeated reason
    // writes nothing.
    if (ofPlaylist)
        playlists.wrote(origin.playlist, origin.entry, nowMs);
    static QElapsedTimer clock;
    // The clock starts at the first line that reaches this point; the budget counts the lines of
    // all players together.
    static MessageBudget budget(kMostMessagesPerMinute);
    if (!clock.isValid())
        clock.start();
    int leftOut = 0;
    const bool admitted = budget.admit(clock.elapsed(), &leftOut);
    // The count of lines left out is written whenever admit reports one, even when this line
    // itself is admitted.
    if (leftOut > 0)
        qCWarning(lcVideo).noquote() << "libmpv:" << leftOut << "further messages left out in a minute";
    if (!admitted)
        return;
    qCWarning(lcVideo).noquote() << QStringLiteral("libmpv %1 [%2] %3")
                                        .arg(escapedForLog(line.level), escapedForLog(line.prefix),
                                             escapedForLog(text));
}

void libraryLine(ReasonLog::Topic topic, const char *library, const QString &text)
{
    const QString line = text.trimmed();
    // Library lines go through ReasonLog only, under the key of the library name and the line, and
    // take nothing from libmpv's budget.
    if (line.isEmpty() || !ReasonLog::firstTime(topic, QLatin1String(library) + QLatin1Char(' ') + line))
        return;
    qCWarning(lcVideo).noquote() << library + QStringLiteral(": ") + escapedForLog(line);
}

} // namespace MpvLog
