#pragma once

// A schedule of one window whose items are the given videos (an empty path
// makes a text item of 5 s), playing on the real clock.

#include "support/PlayFixture.h"

#include <QStringList>

struct VideoPlay
{
    explicit VideoPlay(const QStringList &paths)
    {
        Clock::install(nullptr);
        f.addGeneral("G");
        f.addProgram("P", QStringLiteral("generalSegment"));
        window = f.addWindow("W", paths.size(), 5);
        for (int i = 0; i < paths.size(); ++i) {
            if (paths.at(i).isEmpty())
                continue;
            QVLedMediaObject *item = window->media.value(i);
            item->kind = MediaKind::Video;
            item->video.path = paths.at(i);
        }
    }
    CommonPlayWindow *start()
    {
        f.tree->slotStartPlay(f.display);
        CommonPlayWindow *area = f.area(window);
        area->owner->show();
        return area;
    }
    QVLedMediaObject *item(int i) const { return window->media.value(i); }

    PlayFixture f;
    CommonWinObject *window = nullptr;
};
