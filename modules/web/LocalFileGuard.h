#pragma once

// Keeps what a page's scripts can read of the local files to the page's own
// folder. A schedule is often made by somebody other than the operator whose
// machine plays it, and the engine's defaults let a local page read every
// file the player may read (the player may run as root) and send it out.
//
// The rules, per page:
// - The program's own loads (the item's address) always load.
// - A local page reads, frames, and starts workers from files in its own
//   folder and below; a file elsewhere is refused to everything but the
//   pictures, styles, scripts, fonts and media the page names, which load from
//   any folder, as in a browser (a picture shown is not a file read).
// - A page reached over the network opens no local file at all.
// Links are followed before a file is judged, so a link in the page's folder
// to a file elsewhere counts as elsewhere.

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    // The folder the rules allow for a page whose top document is `page`:
    // the canonical folder of a local page, or empty (no file allowed).
    static QString folderOf(const QUrl &page);
    // True when `file` (canonical) lies in `folder` or below it.
    static bool liesBelow(const QString &file, const QString &folder);

private:
    bool allows(const QWebEngineUrlRequestInfo &info);

    QString m_folder; // the canonical folder of the page the program loaded last; empty for a web page
    bool m_refusalLogged = false;
};
