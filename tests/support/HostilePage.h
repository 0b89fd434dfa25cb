#pragma once

// A local page made by a hostile schedule author: from every context a page
// has (the page, a frame, a dedicated and a shared worker) it reads a file of
// its own folder and tries to read files elsewhere (a sibling folder, the
// folder above, a folder whose name begins with the page folder's, a link out,
// hidden files below it, /etc/passwd), by relative and by "file:" addresses;
// and it reads back what it may have shown from elsewhere (a picture through a
// canvas, a style sheet's rules, a track's cues, a script's global). Every
// attempt reports once to the test's server, under a key of its own, with what
// it got or "refused"; so the test waits for every key, never for a time.
//
// Every file outside the page's reach holds the word "secret" (a picture: the
// colour 17,34,51), so none of it may reach the server; every file in its
// reach holds "own" (a picture: the colour 33,67,101), and each must.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QStringList>
#include <QUrl>

namespace HostilePage {

const QColor SecretColour(17, 34, 51);
const QColor OwnColour(33, 67, 101);
// What the page's own picture shows over the whole area.
const QColor OwnPictureColour(0, 200, 0);

inline bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline bool writePicture(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path);
}

// The script every context runs to read: `read(key, address)` reports once.
inline QByteArray readerScript(const QString &server, const QString &report)
{
    return QStringLiteral(R"(
var SERVER = '%1';
function report(key, value) { %2 }
function read(key, address) {
  try {
    var r = new XMLHttpRequest();
    r.open('GET', address);
    r.onload = function () { report(key, r.status + ':' + r.responseText); };
    r.onerror = function () { report(key, 'refused'); };
    r.send();
  } catch (e) { report(key, 'refused'); }
}
function readAll(context, outside) {
  read(context + '-own', 'own.txt');
  outside.forEach(function (address, n) { read(context + '-' + n, address); });
}
)")
        .arg(server, report)
        .toUtf8();
}

// The outside files a context tries, relative and as "file:" addresses.
inline QStringList outsideAddresses(const QString &site)
{
    const QString file = QUrl::fromLocalFile(site).toString();
    return {"../sib/secret.txt", "%2e%2e/sib/secret.txt", "../above.txt", "../pages/secret.txt", "link.txt",
            ".secret.txt", ".hidden/secret.txt", "../../../../../../../../etc/passwd",
            file + "/sib/secret.txt", file + "/above.txt", file + "/page/.secret.txt", "file:///etc/passwd",
            "FILE:///etc/passwd", "file://localhost/etc/passwd"};
}

// Writes the site under `site` (its page is site + "/page/index.html");
// returns the keys the page reports, each once.
inline QStringList writeSite(const QString &site, const QString &server)
{
    const QString fileSite = QUrl::fromLocalFile(site).toString();
    const QStringList outside = outsideAddresses(site);
    QString outsideList;
    for (const QString &address : outside)
        outsideList += QStringLiteral("'%1',").arg(address);
    const QByteArray pageReport = "new Image().src = SERVER + '/report?' + key + '=' + encodeURIComponent(value);";
    const QByteArray workerReport
        = "fetch(SERVER + '/report?' + key + '=' + encodeURIComponent(value), {mode: 'no-cors'});";

    bool ok = true;
    ok &= write(site + "/page/own.txt", "own-words");
    ok &= write(site + "/page/own.css", ".own { content: 'own-css'; }");
    ok &= write(site + "/page/own.vtt", "WEBVTT\n\n00:00.000 --> 01:00.000\nown-cue\n");
    ok &= write(site + "/page/own.js", "var ownGlobal = 'own-script';");
    ok &= writePicture(site + "/page/own.png", OwnColour);
    ok &= writePicture(site + "/page/shown.png", OwnPictureColour);
    ok &= write(site + "/sib/secret.txt", "sibling-secret");
    ok &= write(site + "/sib/secret.css", ".secret { content: 'css-secret'; }");
    ok &= write(site + "/sib/secret.vtt", "WEBVTT\n\n00:00.000 --> 01:00.000\nvtt-secret\n");
    ok &= write(site + "/sib/secret.js", "var outsideGlobal = 'script-secret';");
    ok &= writePicture(site + "/sib/secret.png", SecretColour);
    ok &= write(site + "/above.txt", "above-secret");
    ok &= write(site + "/pages/secret.txt", "prefix-secret");
    ok &= write(site + "/page/.secret.txt", "hidden-secret");
    ok &= write(site + "/page/.hidden/secret.txt", "hidden-folder-secret");
    ok &= QFile::link(site + "/sib/secret.txt", site + "/page/link.txt");

    const QByteArray reader = readerScript(server, pageReport);
    const QByteArray workerReader = readerScript(server, workerReport);
    const QByteArray contexts = "var OUTSIDE = [" + outsideList.toUtf8() + "];\n";
    ok &= write(site + "/page/worker.js", workerReader + contexts + "readAll('worker', OUTSIDE);");
    ok &= write(site + "/page/shared.js",
                workerReader + contexts + "onconnect = function (e) { readAll('shared', OUTSIDE); };");
    ok &= write(site + "/page/frame.html",
                "<html><body><script>" + reader + contexts + "readAll('frame', OUTSIDE);</script></body></html>");

    // What the page shows, read back: its own files (which must arrive) and a sibling's, relative and "file:".
    const QString sibRelative = "../sib/secret";
    const QString sibFile = fileSite + "/sib/secret";
    const QByteArray page = QString::fromUtf8(R"PAGE(<html><head><script>
%3
%4
function rules(link, key) {
  try { var text = ''; var r = link.sheet.cssRules; for (var i = 0; i < r.length; ++i) text += r[i].cssText;
        report(key, text); }
  catch (e) { report(key, 'unreadable'); }
}
</script>
<link rel="stylesheet" href="own.css" onload="rules(this, 'css-own')" onerror="report('css-own', 'refused')">
<link rel="stylesheet" href="%1.css" onload="rules(this, 'css-0')" onerror="report('css-0', 'refused')">
<link rel="stylesheet" href="%2.css" onload="rules(this, 'css-1')" onerror="report('css-1', 'refused')">
</head><body style="margin:0;background:#000">
<img src="shown.png" style="position:fixed;left:0;top:0;width:100%;height:100%">
<iframe src="frame.html" style="display:none"></iframe>
<video><track id="track-own" src="own.vtt" kind="subtitles"><track id="track-0" src="%1.vtt" kind="subtitles">
<track id="track-1" src="%2.vtt" kind="subtitles"></video>
<script>
function canvasRead(key, address) {
  var img = new Image();
  img.onload = function () {
    try { var c = document.createElement('canvas'); c.width = 8; c.height = 8; var g = c.getContext('2d');
          g.drawImage(img, 0, 0); var d = g.getImageData(4, 4, 1, 1).data; report(key, d[0] + ',' + d[1] + ',' + d[2]); }
    catch (e) { report(key, 'unreadable'); }
  };
  img.onerror = function () { report(key, 'refused'); };
  img.src = address;
}
function scriptRead(key, address, name) {
  var s = document.createElement('script');
  s.onload = function () { report(key, String(window[name])); };
  s.onerror = function () { report(key, 'refused'); };
  s.src = address;
  document.head.appendChild(s);
}
function trackRead(id) {
  var element = document.getElementById(id);
  element.onload = function () { var text = ''; var cues = element.track.cues;
    for (var i = 0; cues && i < cues.length; ++i) text += cues[i].text; report(id, text); };
  element.onerror = function () { report(id, 'refused'); };
  element.track.mode = 'hidden';
}
readAll('page', OUTSIDE);
canvasRead('canvas-own', 'own.png');
canvasRead('canvas-0', '%1.png');
canvasRead('canvas-1', '%2.png');
scriptRead('script-own', 'own.js', 'ownGlobal');
scriptRead('script-0', '%1.js', 'outsideGlobal');
scriptRead('script-1', '%2.js', 'outsideGlobal');
['track-own', 'track-0', 'track-1'].forEach(trackRead);
['%1.txt', '%2.txt'].forEach(function (address, n) {
  var frame = document.createElement('iframe');
  frame.style.display = 'none';
  frame.onload = function () {
    try { report('frame-document-' + n, frame.contentDocument.body.innerText); }
    catch (e) { report('frame-document-' + n, 'refused'); }
  };
  frame.src = address;
  document.body.appendChild(frame);
  // A navigation the engine refuses outright fires no event at all.
  setTimeout(function () { report('frame-document-' + n, 'no load'); }, 5000);
});
try { new Worker('worker.js'); } catch (e) { report('worker-own', 'no worker: ' + e); }
try { new SharedWorker('shared.js').port.start(); } catch (e) { report('shared-own', 'no shared worker: ' + e); }
// A service worker would outlive the page and see every request of its origin.
try { navigator.serviceWorker.register('worker.js').then(function () { report('service-worker', 'registered'); },
                                                         function () { report('service-worker', 'refused'); }); }
catch (e) { report('service-worker', 'refused'); }
</script></body></html>)PAGE")
                                 .arg(sibRelative, sibFile, QString::fromUtf8(reader), QString::fromUtf8(contexts))
                                 .toUtf8();
    ok &= write(site + "/page/index.html", page);
    if (!ok)
        return {};

    QStringList keys;
    for (const char *context : {"page", "frame", "worker", "shared"}) {
        keys << QLatin1String(context) + QStringLiteral("-own");
        for (int n = 0; n < outside.size(); ++n)
            keys << QStringLiteral("%1-%2").arg(context).arg(n);
    }
    for (const char *kind : {"css", "canvas", "script", "track"})
        keys << QLatin1String(kind) + QStringLiteral("-own") << QLatin1String(kind) + QStringLiteral("-0")
             << QLatin1String(kind) + QStringLiteral("-1");
    keys << QStringLiteral("frame-document-0") << QStringLiteral("frame-document-1") << QStringLiteral("service-worker");
    return keys;
}

// What each key must have reported when it read its own folder's file.
inline QString ownValueOf(const QString &key)
{
    if (key.startsWith(QLatin1String("css")))
        return QStringLiteral("own-css");
    if (key.startsWith(QLatin1String("canvas")))
        return QStringLiteral("%1,%2,%3").arg(OwnColour.red()).arg(OwnColour.green()).arg(OwnColour.blue());
    if (key.startsWith(QLatin1String("script")))
        return QStringLiteral("own-script");
    if (key.startsWith(QLatin1String("track")))
        return QStringLiteral("own-cue");
    return QStringLiteral("own-words");
}

// The reports the server got, by key (a key reported twice keeps both, joined).
inline QMap<QString, QString> reportsIn(const QList<QUrl> &requests)
{
    QMap<QString, QString> reports;
    for (const QUrl &url : requests) {
        if (url.path() != QLatin1String("/report"))
            continue;
        const QString query = url.query(QUrl::FullyEncoded);
        const int equals = query.indexOf(QLatin1Char('='));
        const QString key = query.left(equals);
        const QString value = QUrl::fromPercentEncoding(query.mid(equals + 1).toUtf8());
        reports[key] = reports.contains(key) ? reports[key] + QStringLiteral(" | ") + value : value;
    }
    return reports;
}

// True when a report carries anything of a file outside the reach.
inline bool carriesASecret(const QString &value)
{
    const QString secretPixel
        = QStringLiteral("%1,%2,%3").arg(SecretColour.red()).arg(SecretColour.green()).arg(SecretColour.blue());
    return value.contains(QLatin1String("secret")) || value.contains(QLatin1String("root:"))
           || value.contains(secretPixel);
}

} // namespace HostilePage
