#pragma once

// The end of a program's pass as the areas' own stays plan it. An area whose
// list runs out while the others of its program are about to end theirs
// would start its list again only to be cut a moment later: a flash of its
// first item and a row of a moment. By the plan it keeps its last picture
// instead, until the pass ends; an area that plays on past the plan (its
// item ends later than its stay says) sends it back to its list.

#include <QtGlobal>

#include <QList>

class CommonPlayWindow;

namespace PassEndPlan {

// How close the pass's end must be, by plan, for an area to wait for it.
constexpr qint64 kWaitForPassEndMs = 1000;

// How long the area's list still plays by the stays of its items, from now:
// what is left of the current item's stay and the whole stays after it. -1
// when an item's stay is not known (a video never measured).
qint64 remainingMs(const CommonPlayWindow &area);

// Whether an area whose list ran out waits for the pass's end beside the
// areas of its program that have not finished theirs: how long it waits at
// most (the latest planned end, and kWaitForPassEndMs more), or -1 when it
// must start its list again now.
qint64 waitMs(const QList<const CommonPlayWindow *> &unfinished);

} // namespace PassEndPlan
