// The cost of drawing an SVG, read with a streaming XML reader into a small
// tree of element counts and <use> references; no SVG is built.

#include "base/SvgCost.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QVector>
#include <QXmlStreamReader>

#include <zlib.h>

namespace SvgCost {

namespace {

// One record per start tag, stored in the order the tags are read, so an element's index is its
// place in the document and index 0 is the root.
struct Element
{
    // Indices of the elements directly inside this one, in document order.
    QVector<int> children;
    QString useTarget; // the id a <use> repeats
};

// Elements counted with what <use> repeats, up to just past the budget;
// kLoops when a <use> repeats itself or an element around it, kTooDeep when
// what <use> repeats nests too deep (each level a call here).
class DrawnCount
{
public:
    static constexpr qint64 kLoops = -1;
    static constexpr qint64 kTooDeep = -2;

    // Keeps references to the element list and the id map, so both must outlive the counter; the
    // state and count vectors are indexed like the elements.
    DrawnCount(const QVector<Element> &elements, const QHash<QString, int> &ids) : m_elements(elements), m_ids(ids)
    {
        m_state.fill(kNew, elements.size());
        m_count.fill(0, elements.size());
    }

    // A memoised depth-first count: an element is 1, plus the counts of its children, plus the
    // count of the element its <use> names. A <g> holding two <rect> counts 3, and a <use> of that
    // <g> counts 1 + 3 = 4. The cache means an element repeated by many <use> is walked only once.
    qint64 of(int index, int depth = 0)
    {
        if (m_state[index] == kDone)
            return m_count[index];
        // Children alone form a tree, so reaching an element that is still being counted means a
        // cycle through a <use> reference.
        if (m_state[index] == kCounting)
            return kLoops;
        // Depth grows by one for each child step or <use> step, so the walk stops before recursion
        // gets that deep.
        if (depth > 2 * kMaxDepth)
            return kTooDeep;
        m_state[index] = kCounting;
        qint64 count = 1;
        const Element &element = m_elements[index];
        // A <use> whose id names no element gets -1 here and counts as just itself.
        const int repeated = element.useTarget.isEmpty() ? -1 : m_ids.value(element.useTarget, -1);
        // The loop runs one step past the children so that its last step visits the repeated
        // element; the -1 of a plain element is skipped below.
        for (int i = 0; i <= element.children.size(); ++i) {
            const int part = i < element.children.size() ? element.children[i] : repeated;
            if (part < 0)
                continue;
            const qint64 partCount = of(part, depth + 1);
            // The error code is handed straight up and ends the whole count.
            if (partCount < 0)
                return partCount;
            // With the cap at 50001, a chain of <use> elements that doubles the count at each
            // level stays small instead of overflowing qint64.
            count = qMin(count + partCount, kMaxElements + 1); // enough to know it is too many
        }
        // An element is marked done only after all its parts, so every cached count is complete.
        m_state[index] = kDone;
        m_count[index] = count;
        return count;
    }

private:
    enum : char { kNew = 0, kCounting = 1, kDone = 2 };
    const QVector<Element> &m_elements;
    const QHash<QString, int> &m_ids;
    QVector<char> m_state;
    QVector<qint64> m_count;
};

// The pixels of a picture embedded as a data: URL; -1 when it is no picture
// that may be embedded (an SVG inside an SVG is not judged again).
qint64 embeddedPixels(const QStringRef &href)
{
    // The URL must look like "data:<type>;base64,<data>": the part before the first comma has to
    // end in ";base64".
    const int comma = href.indexOf(QLatin1Char(','));
    if (comma < 0)
        return -1;
    const QStringRef head = href.left(comma);
    if (!head.endsWith(QLatin1String(";base64")))
        return -1;
    QByteArray bytes = QByteArray::fromBase64(href.mid(comma + 1).toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // QImageReader guesses the format from the bytes; an unknown format gives an empty name.
    const QByteArray format = reader.format();
    if (format.isEmpty() || format.startsWith("svg"))
        return -1;
    const QSize size = reader.size();
    // Multiplied in qint64 because 65535 x 65535 would overflow an int.
    return size.isEmpty() ? -1 : qint64(size.width()) * size.height();
}

} // namespace

QByteArray unpacked(const QByteArray &contents, QString *error)
{
    // Gzip streams begin with the bytes 0x1f 0x8b; anything else is treated as plain SVG text.
    const bool packed = contents.size() >= 2 && quint8(contents[0]) == 0x1f && quint8(contents[1]) == 0x8b;
    if (!packed) {
        if (contents.size() > kMaxBytes) {
            *error = QStringLiteral("an SVG of more than %1 bytes").arg(kMaxBytes);
            return QByteArray();
        }
        return contents;
    }
    z_stream stream{};
    // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        *error = QStringLiteral("the packed SVG cannot be unpacked");
        return QByteArray();
    }
    // One byte larger than the limit, so that output past kMaxBytes fills the buffer and shows up
    // as total_out = kMaxBytes + 1.
    QByteArray document(int(kMaxBytes) + 1, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(contents.constData()));
    stream.avail_in = uInt(contents.size());
    stream.next_out = reinterpret_cast<Bytef *>(document.data());
    stream.avail_out = uInt(document.size());
    const int status = inflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    // Checked before the status, because a full buffer also stops inflate short of Z_STREAM_END,
    // and the size is the clearer reason.
    if (produced > kMaxBytes) {
        *error = QStringLiteral("an SVG of more than %1 bytes unpacked").arg(kMaxBytes);
        return QByteArray();
    }
    if (status != Z_STREAM_END) {
        *error = QStringLiteral("the packed SVG cannot be unpacked");
        return QByteArray();
    }
    document.truncate(int(produced));
    return document;
}

// Reads the tags in a single pass, building the elements with their parent links and the id map
// while checking count, depth and embedded pictures. After that, it counts what is drawn from the
// root.
QString overBudget(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    QVector<Element> elements;
    QHash<QString, int> ids;
    QVector<int> open; // the elements around the current one
    qint64 embedded = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Stops before storing more, so memory stays bounded even before repetitions are counted.
        if (elements.size() >= kMaxElements)
            return QStringLiteral("more than %1 elements").arg(kMaxElements);
        if (open.size() >= kMaxDepth)
            return QStringLiteral("elements nested more than %1 deep").arg(kMaxDepth);
        const QXmlStreamAttributes attributes = xml.attributes();
        // The xlink namespaced href is tried first, then a plain href attribute.
        QStringRef href = attributes.value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href"));
        if (href.isEmpty())
            href = attributes.value(QLatin1String("href"));
        Element element;
        // Only local "#id" references become repeat targets; any other <use> counts as a plain
        // element.
        if (xml.name() == QLatin1String("use") && href.startsWith(QLatin1Char('#')))
            element.useTarget = href.mid(1).toString();
        if (xml.name() == QLatin1String("image")) {
            // Qt would decode it whole, or read any file it names.
            const qint64 pixels = href.startsWith(QLatin1String("data:")) ? embeddedPixels(href) : -1;
            if (pixels < 0)
                return QStringLiteral("a picture in it that is not an embedded picture");
            // Pixels add up over all pictures: two 4096x2048 pictures reach the limit exactly and
            // pass, and a third goes past it.
            embedded += pixels;
            if (embedded > kMaxEmbeddedPixels)
                return QStringLiteral("embedded pictures of more than %1 pixels").arg(kMaxEmbeddedPixels);
        }
        const QStringRef id = attributes.value(QLatin1String("id"));
        // When an id is repeated, the later element replaces the earlier one in the map.
        if (!id.isEmpty())
            ids.insert(id.toString(), elements.size());
        if (!open.isEmpty())
            elements[open.last()].children << elements.size();
        open << elements.size();
        elements << element;
    }
    if (xml.hasError() || elements.isEmpty())
        return QStringLiteral("not an SVG that can be read (%1)").arg(xml.errorString());
    // Counting starts at element 0, the root, so every element is reached through it.
    const qint64 drawn = DrawnCount(elements, ids).of(0);
    if (drawn == DrawnCount::kLoops)
        return QStringLiteral("a <use> that repeats itself");
    if (drawn == DrawnCount::kTooDeep)
        return QStringLiteral("what <use> repeats nested more than %1 deep").arg(2 * kMaxDepth);
    if (drawn > kMaxElements)
        return QStringLiteral("more than %1 elements to draw, with what <use> repeats").arg(kMaxElements);
    return QString();
}

} // namespace SvgCost
