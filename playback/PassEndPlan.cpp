// The end of a program's pass by the stays its areas have planned.

#include "playback/PassEndPlan.h"

#include "model/KindNames.h"
#include "model/MediaKinds.h"
#include "model/QVLedMediaObject.h"
#include "playback/CommonPlayWindow.h"

namespace PassEndPlan {

namespace {
// The stay an item plans; 0 for one the area steps over, -1 when unknown.
qint64 plannedStayMs(const QVLedMediaObject &item)
{
    if (!MediaKind::isKnown(item.kind))
        return 0;
    return MediaKinds::staySeconds(item) > 0 ? CommonPlayWindow::stayMs(item) : -1;
}
} // namespace

qint64 remainingMs(const CommonPlayWindow &area)
{
    qint64 remaining = 0;
    if (const QVLedMediaObject *current = area.currentItem) {
        const qint64 stay = plannedStayMs(*current);
        if (stay < 0)
            return -1;
        remaining = qMax<qint64>(0, stay - area.elapsedMs());
    }
    for (int i = qMax(0, area.index + 1); i < area.mediaList.size(); ++i) {
        const qint64 stay = plannedStayMs(*area.mediaList.at(i));
        if (stay < 0)
            return -1;
        remaining += stay;
    }
    return remaining;
}

qint64 waitMs(const QList<const CommonPlayWindow *> &unfinished)
{
    qint64 latest = 0;
    for (const CommonPlayWindow *area : unfinished) {
        const qint64 remaining = remainingMs(*area);
        if (remaining < 0 || remaining > kWaitForPassEndMs)
            return -1;
        latest = qMax(latest, remaining);
    }
    return unfinished.isEmpty() ? -1 : latest + kWaitForPassEndMs;
}

} // namespace PassEndPlan
