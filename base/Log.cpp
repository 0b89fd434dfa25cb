// The program's logging categories, defined once.

#include "base/Log.h"

#include <algorithm>

// A release build says nothing at debug level unless QT_LOGGING_RULES asks for it
// (an unattended player's service log keeps what an operator needs).
#ifdef QT_NO_DEBUG
#define QV_LOGGING_CATEGORY(name, text) Q_LOGGING_CATEGORY(name, text, QtInfoMsg)
#else
#define QV_LOGGING_CATEGORY(name, text) Q_LOGGING_CATEGORY(name, text)
#endif

QV_LOGGING_CATEGORY(lcModel, "qv.model")
QV_LOGGING_CATEGORY(lcEditor, "qv.editor")
QV_LOGGING_CATEGORY(lcPlayback, "qv.playback")
QV_LOGGING_CATEGORY(lcVideo, "qv.video")
QV_LOGGING_CATEGORY(lcShell, "qv.shell")

namespace {
// C0 and C1 controls, DEL, and the characters that end a line or turn the
// direction of what follows.
bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || (c >= 0x202a && c <= 0x202e)
           || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString escapedForLog(const QString &text)
{
    const auto found = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return needsEscape(c.unicode()); });
    if (found == text.cend())
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!needsEscape(code))
            escaped += c;
        else if (code == u'\n')
            escaped += QLatin1String("\\n");
        else if (code == u'\r')
            escaped += QLatin1String("\\r");
        else if (code == u'\t')
            escaped += QLatin1String("\\t");
        else if (code <= 0xff)
            escaped += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else
            escaped += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
    }
    return escaped;
}
