#pragma once

// What drawing an SVG would cost, judged from its content before Qt's SVG
// reader builds it. An SVG is drawn at the size it is shown at, so its
// declared canvas says nothing of its cost: its elements do (each one drawn,
// also every time a <use> repeats it), how deep they nest, and the pictures
// embedded in it, which are decoded whole.

#include <QByteArray>
#include <QString>

namespace SvgCost {

// The document's text, unpacked from .svgz too.
constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
// Elements drawn, with every repetition by <use>.
constexpr qint64 kMaxElements = 50000;
constexpr int kMaxDepth = 64;
// Pixels of all embedded pictures together (64 MB at 32 bits a pixel).
constexpr qint64 kMaxEmbeddedPixels = 4096LL * 4096;

// The SVG document of a file's `contents` (gzip-packed for .svgz), unpacked;
// empty with `error` set when it is larger than kMaxBytes or broken.
QByteArray unpacked(const QByteArray &contents, QString *error);

// Empty when the document is cheap enough to draw; otherwise why it is not.
QString overBudget(const QByteArray &document);

} // namespace SvgCost
