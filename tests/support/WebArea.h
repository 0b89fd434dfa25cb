#pragma once

// One area of a display window, showing through the program's own players,
// for the tests of web pages: the items it is given live as long as it does,
// and the web page's window and web view are found as the area holds them.

#include "model/QVLedMediaObject.h"
#include "model/ScheduleRecords.h"
#include "playback/CommonPlayWindow.h"
#include "playback/MainPlayBKLabel.h"
#include "playback/content/ContentPlayer.h"
#include "support/TestEnvironment.h"

#include <QWebEngineView>

#include <memory>
#include <vector>

struct WebArea
{
    explicit WebArea(int width = 620)
    {
        record.name = "W";
        record.width = width;
        record.height = 300;
        display.resize(width, 300);
        area = new CommonPlayWindow(&record, &display);
        display.show();
        area->show();
    }
    ~WebArea() { delete area; }
    QVLedMediaObject *item(const QString &kind)
    {
        auto *made = new QVLedMediaObject;
        made->kind = kind;
        items.emplace_back(made);
        return made;
    }
    // The web-page item's window (the module's UrlWin) and its web view.
    QWidget *page() const { return pageOf(area); }
    static QWidget *pageOf(const CommonPlayWindow *area)
    {
        ContentPlayer *player = area->content().find(MediaFamily::Url);
        return player ? player->view() : nullptr;
    }
    static QWebEngineView *webViewOf(const CommonPlayWindow *area)
    {
        QWidget *page = pageOf(area);
        return page ? page->findChild<QWebEngineView *>() : nullptr;
    }
    QWebEngineView *webView() const { return webViewOf(area); }

    TestEnvironment env;
    CommonWinObject record;
    MainPlayBKLabel display{"D", nullptr};
    CommonPlayWindow *area = nullptr;
    std::vector<std::unique_ptr<QVLedMediaObject>> items;
};
