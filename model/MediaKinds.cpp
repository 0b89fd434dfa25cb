// The rows of the media kind table and the helpers that read them.

#include "model/MediaKinds.h"

#include "model/QVLedMediaObject.h"

#include <QCoreApplication>

namespace MediaKinds {

// Counts the seconds from midnight to the time, so a length held as 01:02:03 gives 3723. The
// validity test keeps an unset time at 0.
qint64 lengthSeconds(const QTime &length)
{
    return length.isValid() ? QTime(0, 0).secsTo(length) : 0;
}

namespace {

// With a range set, both ends count: a start of 00:00:10 and an end of 00:00:19 give 9 + 1 = 10
// seconds. Without a range, the clip's whole duration is used.
qint64 videoStay(const QVLedMediaObject &item)
{
    const VideoProperty &v = item.video;
    return v.rangeOn ? v.startTime.secsTo(v.endTime) + 1 : lengthSeconds(v.duration);
}
qint64 imageStay(const QVLedMediaObject &item)
{
    return item.image.stayTime;
}
// The qint64 cast makes the product 64-bit. qMax counts an item with no pages as one page:
// stayTime 5 with 4 pages gives 20, and with none it gives 5.
qint64 officeStay(const QVLedMediaObject &item)
{
    return qint64(item.image.stayTime) * qMax(1, item.image.pages.size()); // per page
}
qint64 analogClockStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.analogClock.playTime);
}
qint64 digitalClockStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.digitalClock.playTime);
}
qint64 digitalTimerStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.digitalTimer.length);
}
// Shared by the single-row, simple and txt rows, which keep stayTime as plain seconds; scrolling
// text is timed by its play duration instead.
qint64 textStay(const QVLedMediaObject &item)
{
    return item.text.stayTime;
}
qint64 scrollingTextStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.text.playDuration);
}
qint64 urlStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.url.playTime);
}
qint64 videoDeviceStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.videoDevice.timeLength);
}
qint64 streamingStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.streaming.timeLength);
}
qint64 weatherStay(const QVLedMediaObject &item)
{
    return lengthSeconds(item.weather.timeLength);
}

using F = MediaFamily;
using K = MediaKindId;

// Labels are marked for translation here; the contexts are those of the
// classes that show them. The picture before a stream or a camera stays 3 s
// at most, before any other kind 10 s.
const QVector<MediaKindRow> kRows{
    {K::Video, MediaKind::Video, F::Video, nullptr, nullptr, nullptr, videoStay, 10},
    {K::Image, MediaKind::Image, F::Image, nullptr, nullptr, nullptr, imageStay, 10},
    {K::Office, MediaKind::Office, F::Image, nullptr, nullptr, nullptr, officeStay, 10},
    {K::AnalogClock, MediaKind::AnalogClock, F::AnalogClock, QT_TRANSLATE_NOOP("Widget", "Analog Clock"),
     QT_TRANSLATE_NOOP("Widget", "Analog Clock"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Analog Clock"),
     analogClockStay, 10},
    {K::DigitalClock, MediaKind::DigitalClock, F::DigitalClock, QT_TRANSLATE_NOOP("Widget", "Digital Clock"),
     QT_TRANSLATE_NOOP("Widget", "Digital Clock"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Digital Clock"),
     digitalClockStay, 10},
    {K::DigitalTimer, MediaKind::DigitalTimer, F::DigitalTimer, QT_TRANSLATE_NOOP("Widget", "Digital Timer"),
     QT_TRANSLATE_NOOP("Widget", "Digital Timer"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Digital Timer"),
     digitalTimerStay, 10},
    {K::SingleRowText, MediaKind::SingleRowText, F::Text, QT_TRANSLATE_NOOP("Widget", "Single-row text"),
     QT_TRANSLATE_NOOP("Widget", "Single - row text"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Single - row text"),
     textStay, 10},
    {K::ScrollingText, MediaKind::ScrollingText, F::Text, QT_TRANSLATE_NOOP("Widget", "Scrolling text"),
     QT_TRANSLATE_NOOP("Widget", "Scrolling Text"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Scrolling Text"),
     scrollingTextStay, 10},
    {K::SimpleText, MediaKind::SimpleText, F::Text, QT_TRANSLATE_NOOP("Widget", "Simple Text"),
     QT_TRANSLATE_NOOP("Widget", "Simple Text"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Simple Text"), textStay, 10},
    {K::Txt, MediaKind::Txt, F::Text, QT_TRANSLATE_NOOP("Widget", "Simple Text"),
     QT_TRANSLATE_NOOP("Widget", "Simple Text"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Simple Text"), textStay, 10},
    {K::Url, MediaKind::Url, F::Url, QT_TRANSLATE_NOOP("Widget", "URL"), QT_TRANSLATE_NOOP("Widget", "URL"),
     QT_TRANSLATE_NOOP("CommonPlayWindow", "URL"), urlStay, 10},
    {K::VideoDevice, MediaKind::VideoDevice, F::VideoDevice, QT_TRANSLATE_NOOP("Widget", "Device"),
     QT_TRANSLATE_NOOP("Widget", "Device"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Device"), videoDeviceStay, 3},
    {K::Streaming, MediaKind::Streaming, F::Streaming, QT_TRANSLATE_NOOP("Widget", "Streaming Media"),
     QT_TRANSLATE_NOOP("Widget", "Streaming Media"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Streaming Media"),
     streamingStay, 3},
    {K::Weather, MediaKind::Weather, F::Weather, QT_TRANSLATE_NOOP("Widget", "Weather"),
     QT_TRANSLATE_NOOP("Widget", "Weather"), QT_TRANSLATE_NOOP("CommonPlayWindow", "Weather"), weatherStay, 10},
};

// The member pointer picks one of the three label columns, so the public label functions share one
// lookup. A row whose column is null (video, image, office) gets the untranslated file name of its
// label path instead: an image at "/media/logo.png" gives "logo.png".
QString labelOf(const QVLedMediaObject &item, const char *context, const char *MediaKindRow::*label)
{
    const MediaKindRow *row = find(item.kind);
    if (!row)
        return QString();
    const char *text = row->*label;
    // Qt finds a translation only under the context the text was marked with in the table, so each
    // caller passes that same context. With no translation loaded, the source text comes back.
    return text ? QCoreApplication::translate(context, text) : fileName(labelPath(item));
}

} // namespace

// A reference to the one static table, which lives as long as the program; pointers returned by
// find() point into it.
const QVector<MediaKindRow> &rows()
{
    return kRows;
}

// A linear scan over the fourteen rows; the first row whose kind equals the string exactly wins.
const MediaKindRow *find(const QString &kind)
{
    for (const MediaKindRow &row : kRows) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

// family may be null to ask only whether the kind is known. For an unknown kind, it is left
// untouched.
bool familyOf(const QString &kind, MediaFamily *family)
{
    const MediaKindRow *row = find(kind);
    if (row && family)
        *family = row->family;
    return row != nullptr;
}

// lastIndexOf gives -1 when there is no slash, so mid(0) keeps the whole path. "a/b.mp4" gives
// "b.mp4", "b.mp4" stays as it is, and a path ending in "/" gives an empty string.
QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString labelPath(const QVLedMediaObject &item)
{
    const MediaKindRow *row = find(item.kind);
    if (!row)
        return QString();
    // Chosen by family, not kind, so an office item takes its image path too. Every other family
    // has no path, and so no fallback label.
    switch (row->family) {
    case MediaFamily::Video:
        return item.video.path;
    case MediaFamily::Image:
        return item.image.path;
    default:
        return QString();
    }
}

QString tableLabel(const QVLedMediaObject &item)
{
    return labelOf(item, "Widget", &MediaKindRow::tableLabel);
}

// Differs from tableLabel only in the source texts of the single-row and scrolling text rows, e.g.
// "Single - row text" against "Single-row text".
QString pasteLabel(const QVLedMediaObject &item)
{
    return labelOf(item, "Widget", &MediaKindRow::pasteLabel);
}

QString logName(const QVLedMediaObject &item)
{
    return labelOf(item, "CommonPlayWindow", &MediaKindRow::logLabel);
}

// Calls the row's own stay function; every row in the table sets one, so only an unknown kind
// gives 0.
qint64 staySeconds(const QVLedMediaObject &item)
{
    const MediaKindRow *row = find(item.kind);
    return row ? row->staySeconds(item) : 0;
}

// By the table, this is 3 for device and streaming items and 10 for every other known kind.
int keptPictureSeconds(const QVLedMediaObject &item)
{
    const MediaKindRow *row = find(item.kind);
    return row ? row->keptPictureSeconds : 0;
}

} // namespace MediaKinds
