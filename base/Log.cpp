// The program's logging categories, defined once.

#include "base/Log.h"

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
