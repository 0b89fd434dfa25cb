// What starting the companion program looks like on every platform.

#include "platform/ProcessControl.h"
#include "base/Log.h"

#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

namespace ProcessControl {

bool startDetached(const QString &programPath)
{
    // A missing file is checked first, so the log tells it apart from a program that exists but
    // will not start.
    if (!QFileInfo(programPath).isFile()) {
        qCWarning(lcShell).noquote() << QStringLiteral("cannot start %1: no such file").arg(escapedForLog(programPath));
        return false;
    }
    // Nothing is waited for: the child runs on its own once launched.
    if (!QProcess::startDetached(programPath, QStringList())) {
        qCWarning(lcShell).noquote() << QStringLiteral("cannot start %1").arg(escapedForLog(programPath));
        return false;
    }
    return true;
}

} // namespace ProcessControl
