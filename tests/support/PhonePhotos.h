#pragma once

// JPEG files as phone cameras write them: the picture stored as the sensor
// saw it, with an EXIF orientation (1 to 8) that says how to turn it to be
// seen upright. Seen upright, each photo here shows four quarters:
// red at the top left, green at the top right, blue at the bottom left and
// yellow at the bottom right. What is stored for each orientation is written
// out below from the EXIF standard's own words, not computed.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace PhonePhotos {

enum Quarter { TopLeft, TopRight, BottomLeft, BottomRight };

inline QColor uprightColour(Quarter quarter)
{
    static const QColor colours[]
        = {QColor(230, 20, 20), QColor(20, 200, 20), QColor(20, 20, 230), QColor(240, 230, 20)};
    return colours[quarter];
}

// Where each quarter of the upright photo lies in the stored one, for
// orientation 1..8: the stored top left, top right, bottom left and bottom
// right hold these upright quarters. 5 to 8 are stored on their side.
inline void storedQuarters(int orientation, Quarter stored[4])
{
    static const Quarter table[8][4] = {
        {TopLeft, TopRight, BottomLeft, BottomRight}, // 1 as seen
        {TopRight, TopLeft, BottomRight, BottomLeft}, // 2 mirrored left to right
        {BottomRight, BottomLeft, TopRight, TopLeft}, // 3 upside down
        {BottomLeft, BottomRight, TopLeft, TopRight}, // 4 mirrored top to bottom
        {TopLeft, BottomLeft, TopRight, BottomRight}, // 5 its rows are the upright columns
        {TopRight, BottomRight, TopLeft, BottomLeft}, // 6 turned a quarter against the clock
        {BottomRight, TopRight, BottomLeft, TopLeft}, // 7 its rows are the upright columns, reversed
        {BottomLeft, TopLeft, BottomRight, TopRight}, // 8 turned a quarter with the clock
    };
    for (int i = 0; i < 4; ++i)
        stored[i] = table[qBound(1, orientation, 8) - 1][i];
}

// The photo as stored, for an upright size of `upright`.
inline QImage storedPicture(const QSize &upright, int orientation)
{
    const QSize size = orientation >= 5 ? upright.transposed() : upright;
    QImage picture(size, QImage::Format_RGB32);
    Quarter stored[4];
    storedQuarters(orientation, stored);
    QPainter painter(&picture);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(QRect(0, 0, w, h), uprightColour(stored[0]));
    painter.fillRect(QRect(w, 0, size.width() - w, h), uprightColour(stored[1]));
    painter.fillRect(QRect(0, h, w, size.height() - h), uprightColour(stored[2]));
    painter.fillRect(QRect(w, h, size.width() - w, size.height() - h), uprightColour(stored[3]));
    return picture;
}

// An APP1 segment holding an EXIF block with the orientation alone
// (big-endian TIFF header, one directory of one entry).
inline QByteArray exifSegment(int orientation)
{
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);                     // header, directory at 8
    tiff.append("\x00\x01", 2);                                           // one entry
    tiff.append("\x01\x12\x00\x03\x00\x00\x00\x01", 8);                   // Orientation, SHORT, one value
    tiff.append(char(0)).append(char(orientation)).append("\x00\x00", 2); // the value, padded
    tiff.append("\x00\x00\x00\x00", 4);                                   // no next directory
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    const int length = payload.size() + 2;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff));
    return segment + payload;
}

// Writes the photo of `upright` size and `orientation` as a JPEG file.
inline bool writePhoto(const QString &path, const QSize &upright, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    if (!writer.write(storedPicture(upright, orientation)))
        return false;
    if (!jpeg.startsWith("\xff\xd8"))
        return false;
    jpeg.insert(2, exifSegment(orientation)); // right after the start of the image
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

// Whether `seen` is near `expected`: JPEG blurs colours a little.
inline bool near(const QColor &seen, const QColor &expected, int tolerance = 40)
{
    return qAbs(seen.red() - expected.red()) <= tolerance && qAbs(seen.green() - expected.green()) <= tolerance
           && qAbs(seen.blue() - expected.blue()) <= tolerance;
}

// The colour of each quarter of `picture`, read a little inside its corners
// of `rect` (the whole picture by default); the quarters' order is Quarter's.
inline QVector<QColor> cornerColours(const QImage &picture, QRect rect = QRect())
{
    if (rect.isNull())
        rect = picture.rect();
    const int dx = qMax(1, rect.width() / 8), dy = qMax(1, rect.height() / 8);
    const QPoint points[] = {rect.topLeft() + QPoint(dx, dy), rect.topRight() + QPoint(-dx, dy),
                             rect.bottomLeft() + QPoint(dx, -dy), rect.bottomRight() + QPoint(-dx, -dy)};
    QVector<QColor> colours;
    for (const QPoint &point : points)
        colours << QColor(picture.pixel(point));
    return colours;
}

// True when the four corners of `rect` in `picture` show the photo upright.
inline bool showsUpright(const QImage &picture, const QRect &rect = QRect())
{
    const QVector<QColor> colours = cornerColours(picture, rect);
    for (int i = 0; i < 4; ++i) {
        if (!near(colours.value(i), uprightColour(Quarter(i))))
            return false;
    }
    return true;
}

// The corners as text, for a failure's message.
inline QString describe(const QImage &picture, const QRect &rect = QRect())
{
    QStringList names;
    for (const QColor &colour : cornerColours(picture, rect))
        names << colour.name();
    return names.join(QLatin1Char(' '));
}

} // namespace PhonePhotos
