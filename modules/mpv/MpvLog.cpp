// libmpv's and its libraries' lines in the program's log.

#include "modules/mpv/MpvLog.h"

#include "base/Log.h"
#include "modules/mpv/MessageBudget.h"

#include <mpv/client.h>

#include <QElapsedTimer>

namespace MpvLog {

void libmpvLine(const mpv_event_log_message &message)
{
    const QString prefix = QString::fromUtf8(message.prefix);
    const QString text = QString::fromUtf8(message.text).trimmed();
    if (!ReasonLog::firstTime(ReasonLog::topicOf(prefix, text), prefix + QLatin1Char(' ') + text))
        return;
    // Every player drains on the GUI thread: one budget for all of them.
    static QElapsedTimer clock;
    static MessageBudget budget(kMostMessagesPerMinute);
    if (!clock.isValid())
        clock.start();
    int leftOut = 0;
    const bool admitted = budget.admit(clock.elapsed(), &leftOut);
    if (leftOut > 0)
        qCWarning(lcVideo).noquote() << "libmpv:" << leftOut << "further messages left out in a minute";
    if (!admitted)
        return;
    qCWarning(lcVideo).noquote()
        << QStringLiteral("libmpv %1 [%2] %3").arg(QString::fromUtf8(message.level), prefix, text);
}

void libraryLine(ReasonLog::Topic topic, const char *library, const QString &text)
{
    const QString line = text.trimmed();
    if (line.isEmpty() || !ReasonLog::firstTime(topic, QLatin1String(library) + QLatin1Char(' ') + line))
        return;
    qCWarning(lcVideo).noquote() << library + QStringLiteral(": ") + line;
}

} // namespace MpvLog
