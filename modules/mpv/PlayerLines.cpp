// One player's libmpv lines: cut addresses joined, playlist entries known.

#include "modules/mpv/PlayerLines.h"

#include <mpv/client.h>

namespace {

// libmpv ends each message with its line break.
QString withoutLineEnd(const char *text)
{
    QString line = QString::fromUtf8(text);
    if (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    return line;
}

} // namespace

void PlayerLines::opened(const QString &path)
{
    m_file = path;
    m_entry.clear();
}

void PlayerLines::loadsEntry(const QString &address)
{
    m_entry = address;
}

void PlayerLines::take(const mpv_event_log_message &message, qint64 nowMs)
{
    const MpvLog::Line line{QString::fromUtf8(message.level), QString::fromUtf8(message.prefix),
                            withoutLineEnd(message.text)};
    if (m_held) {
        if (line.level == m_held->level && line.prefix == m_held->prefix && line.text.startsWith(m_heldRest)) {
            m_held->text += QLatin1Char('\n') + line.text;
            if (!endsInsideAddress(m_held->text, &m_heldRest))
                flush(nowMs);
            return;
        }
        flush(nowMs);
    }
    if (endsInsideAddress(line.text, &m_heldRest)) {
        m_held = line;
        return;
    }
    write(line, nowMs);
}

void PlayerLines::flush(qint64 nowMs)
{
    if (!m_held)
        return;
    const MpvLog::Line line = *m_held;
    m_held.reset();
    write(line, nowMs);
}

bool PlayerLines::endsInsideAddress(const QString &text, QString *rest) const
{
    for (const QString *address : {&m_file, &m_entry}) {
        // A break at the address's start leaves nothing to know the line by.
        for (int cut = address->indexOf(QLatin1Char('\n'), 1); cut > 0;
             cut = address->indexOf(QLatin1Char('\n'), cut + 1)) {
            if (text.endsWith(address->leftRef(cut))) {
                *rest = address->mid(cut + 1).section(QLatin1Char('\n'), 0, 0);
                return true;
            }
        }
    }
    return false;
}

void PlayerLines::write(const MpvLog::Line &line, qint64 nowMs) const
{
    // Lines while an entry loads are the playlist's, the file's own otherwise.
    const MpvLog::Origin origin{m_entry.isEmpty() ? QString() : m_file, m_entry};
    MpvLog::libmpvLine(line, origin, nowMs);
}
