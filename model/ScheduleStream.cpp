/*
 * Writes schedule values through a QDataStream at a fixed version, and reads the same big-endian
 * layout back by hand. The reader works either over a whole byte array or over a window refilled
 * from a device. Every read goes through take(), which checks the bytes left against the declared
 * stream size and refills the window when needed. The first failure sets a sticky error, after
 * which reads return defaults. Strings are a 32-bit size followed by UTF-8 bytes, with a marker
 * size for null. Dates and times travel as strings, and the two fixed time forms are formatted and
 * parsed without Qt's general parser.
 */
#include "model/ScheduleStream.h"

#include "model/KindNames.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QtEndian>

namespace {
// The size written in place of a length for a null string. readSize turns it back into -1 without
// an error.
constexpr quint32 kNullByteArray = 0xFFFFFFFFu;

// Times are written and read often (several per media item) and Qt's general
// date-time parser is slow, so the two fixed forms "HH:mm:ss" and
// "HH:mm:ss.zzz" are handled here; anything else goes to Qt.
QString formatTime(const QTime &time, const char *format)
{
    // Only the two exact format strings take the fast path. Any other format goes to
    // QTime::toString.
    const bool withMillis = qstrcmp(format, ScheduleFormat::kDurationFormat) == 0;
    if (!withMillis && qstrcmp(format, ScheduleFormat::kTimeFormat) != 0)
        return time.toString(QLatin1String(format));
    // Room for 12 characters and the terminating zero. For example, 9:05:03.007 gives
    // "09:05:03.007", and 9:05:03 in the plain form gives "09:05:03".
    char text[13];
    const int length = withMillis ? 12 : 8;
    qsnprintf(text, sizeof text, withMillis ? "%02d:%02d:%02d.%03d" : "%02d:%02d:%02d", time.hour(),
              time.minute(), time.second(), time.msec());
    return QString::fromLatin1(text, length);
}

int twoDigits(const QString &text, int at)
{
    // Callers check the text length first, so both positions exist.
    const QChar tens = text.at(at), ones = text.at(at + 1);
    // QChar::isDigit also accepts digits from other scripts, so the upper bound keeps only '0' to
    // '9'. For example, "4x" gives -1.
    if (!tens.isDigit() || !ones.isDigit() || tens.unicode() > '9' || ones.unicode() > '9')
        return -1;
    return (tens.unicode() - '0') * 10 + (ones.unicode() - '0');
}

QTime parseTime(const QString &text, const char *format)
{
    // The fast path needs an exact length: 8 for the plain form, or 12 with a dot at position 8.
    const bool plain = text.size() == 8;
    const bool withMillis = text.size() == 12 && text.at(8) == QLatin1Char('.');
    // The duration format must match exactly. The plain format is compared without case, so
    // "hh:mm:ss" qualifies.
    const bool fixedForm = qstrcmp(format, ScheduleFormat::kDurationFormat) == 0
                               ? withMillis
                               : plain && qstricmp(format, ScheduleFormat::kTimeFormat) == 0;
    if (fixedForm && text.at(2) == QLatin1Char(':') && text.at(5) == QLatin1Char(':')) {
        const int hours = twoDigits(text, 0), minutes = twoDigits(text, 3), seconds = twoDigits(text, 6);
        int millis = 0;
        if (withMillis) {
            const int high = twoDigits(text, 9);
            const QChar last = text.at(11);
            // The last two digits and the final one combine. For example, "123" gives 12 * 10 + 3
            // = 123 ms.
            millis = (high < 0 || !last.isDigit() || last.unicode() > '9') ? -1 : high * 10 + (last.unicode() - '0');
        }
        // Any part that is not two plain digits falls through to Qt's parser. For example,
        // "12:3a:00" does, and so does the empty text of a null time.
        if (hours >= 0 && minutes >= 0 && seconds >= 0 && millis >= 0)
            return QTime(hours, minutes, seconds, millis);
    }
    return QTime::fromString(text, QLatin1String(format));
}
} // namespace

ScheduleStreamWriter::ScheduleStreamWriter(QByteArray *out) : m_stream(out, QIODevice::WriteOnly)
{
    // Fixes the stream version so the bool and int encodings match what the reader expects.
    m_stream.setVersion(ScheduleFormat::kStreamVersion);
}

void ScheduleStreamWriter::writeInt(int value)
{
    // QDataStream writes big-endian by default, which readInt undoes with qFromBigEndian.
    m_stream << qint32(value);
}

void ScheduleStreamWriter::writeBool(bool value)
{
    m_stream << value;
}

void ScheduleStreamWriter::writeString(const QString &value)
{
    if (value.isNull()) {
        m_stream << kNullByteArray;
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // A 32-bit byte count followed by the raw UTF-8 bytes, with no terminator.
    m_stream << quint32(utf8.size());
    m_stream.writeRawData(utf8.constData(), utf8.size());
}

void ScheduleStreamWriter::writeColour(const QColor &value)
{
    writeInt(value.red());
    writeInt(value.green());
    writeInt(value.blue());
}

void ScheduleStreamWriter::writeDate(const QDate &value)
{
    // An invalid date is written as a null string, which reads back as an invalid date.
    writeString(value.isValid() ? value.toString(QLatin1String(ScheduleFormat::kDateFormat)) : QString());
}

void ScheduleStreamWriter::writeTime(const QTime &value, const char *format)
{
    writeString(value.isValid() ? formatTime(value, format) : QString());
}

void ScheduleStreamWriter::writeWeekdays(const QStringList &days)
{
    // One int per day in Weekday::allDays() order. Membership uses exact string comparison.
    for (const QString &day : Weekday::allDays())
        writeInt(days.contains(day) ? 1 : 0);
}

namespace {
// Read from a device at least this much at a time, and texts longer than
// this are decoded a window at a time.
constexpr qint64 kWindowBytes = 1024 * 1024;

bool isAscii(const char *bytes, int size)
{
    // ORs every byte together, so any byte with the high bit set makes the result 0x80 or more.
    // Empty input counts as ASCII.
    unsigned char any = 0;
    for (int i = 0; i < size; ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    return any < 0x80;
}
} // namespace

// The whole stream is in m_data with m_dataStart at 0, so take() never refills.
ScheduleStreamReader::ScheduleStreamReader(const QByteArray &data) : m_data(data), m_size(data.size())
{ }

ScheduleStreamReader::ScheduleStreamReader(QIODevice *device, qint64 size) : m_device(device), m_size(size)
{ }

// Only the first failure is kept. Its offset is m_offset at the moment of failing.
void ScheduleStreamReader::fail(const char *field, const QString &reason)
{
    if (failed())
        return;
    m_error = QCoreApplication::translate("ScheduleReader", "cannot read %1 at offset %2: %3")
                  .arg(QLatin1String(field))
                  .arg(m_offset)
                  .arg(reason);
}

bool ScheduleStreamReader::take(qint64 bytes, const char *field)
{
    if (failed())
        return false;
    // Checked against the declared size, not against what the device really holds.
    if (bytes > remaining()) {
        fail(field, QCoreApplication::translate("ScheduleReader", "the file ends too early"));
        return false;
    }
    // The bytes already held past the current offset.
    const qint64 held = m_dataStart + m_data.size() - m_offset;
    if (!m_device || held >= bytes)
        return true;
    // What was read is let go; the window keeps what is not read yet, and as much again as is asked for.
    m_data = m_data.mid(int(m_offset - m_dataStart));
    m_dataStart = m_offset;
    // For example, with 10 bytes held, 100 asked for and 5000 remaining: max(90, 1 MiB) is 1 MiB,
    // which min caps to 4990, the rest of the stream.
    const qint64 wanted = qMin(qMax(bytes - held, kWindowBytes), remaining() - held);
    const int before = m_data.size();
    m_data.resize(int(before + wanted));
    const qint64 got = m_device->read(m_data.data() + before, wanted);
    // got can be -1 or short, so the window is cut back to the bytes actually read.
    m_data.resize(int(before + qMax<qint64>(0, got)));
    // A device that holds fewer bytes than the declared size fails here.
    if (got != wanted) {
        fail(field, QCoreApplication::translate("ScheduleReader", "the file ends too early"));
        return false;
    }
    return true;
}

int ScheduleStreamReader::readInt(const char *field)
{
    if (!take(4, field))
        return 0;
    const auto value = qFromBigEndian<qint32>(current());
    m_offset += 4;
    return value;
}

bool ScheduleStreamReader::readBool(const char *field)
{
    if (!take(1, field))
        return false;
    // Any nonzero byte reads as true.
    const bool value = *current() != 0;
    ++m_offset;
    return value;
}

qint64 ScheduleStreamReader::readSize(const char *field)
{
    if (!take(4, field))
        return -1;
    const auto size = qFromBigEndian<quint32>(current());
    // The null marker consumes its 4 bytes and is not an error.
    if (size == kNullByteArray) {
        m_offset += 4;
        return -1;
    }
    // Checked before the offset moves, so the error names the size prefix. For example, with 10
    // bytes remaining, a size of 7 exceeds the 6 left after the prefix and fails.
    if (qint64(size) > remaining() - 4) {
        fail(field, QCoreApplication::translate("ScheduleReader",
                                                "a text of %1 bytes does not fit in the rest of the file")
                        .arg(size));
        return -1;
    }
    m_offset += 4;
    return size;
}

QByteArray ScheduleStreamReader::readBytes(const char *field)
{
    const qint64 size = readSize(field);
    // Both a null marker and a failure give a null QByteArray.
    if (size < 0 || !take(size, field))
        return QByteArray();
    QByteArray bytes(current(), int(size));
    m_offset += size;
    return bytes;
}

QString ScheduleStreamReader::readString(const char *field)
{
    const qint64 size = readSize(field);
    if (size < 0)
        return QString();
    // Texts over 1 MiB are decoded a window at a time instead of needing one contiguous take.
    if (size > kWindowBytes)
        return readLongString(size, field);
    if (!take(size, field))
        return QString();
    QString text = QString::fromUtf8(current(), int(size));
    m_offset += size;
    // Keeps a stored empty text apart from the null marker, which returned earlier.
    if (text.isNull())
        text = QLatin1String(""); // an empty, but not null, text
    return text;
}

QString ScheduleStreamReader::readLongString(qint64 size, const char *field)
{
    // As QString::fromUtf8 reads it, into one string made large enough at
    // once; plain ASCII, most of a long text, is widened straight into it.
    // A byte-order mark is dropped at the start only, wherever the decoder starts.
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    // The state stops the codec from handling a byte-order mark at each window itself. The mark at
    // the very start is skipped below.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString text;
    // UTF-8 never yields more UTF-16 units than bytes, so one reservation suffices.
    text.reserve(int(size));
    qint64 left = size;
    // The text is over 1 MiB here, so its first 3 bytes always exist unless the stream fails.
    if (!take(3, field))
        return QString();
    if (QByteArray::fromRawData(current(), 3) == "\xEF\xBB\xBF") {
        m_offset += 3;
        left -= 3;
    }
    while (left > 0) {
        // Each take() may refill the window and drop the bytes already decoded.
        const int part = int(qMin(left, kWindowBytes));
        if (!take(part, field))
            return QString();
        const char *bytes = current();
        // The ASCII shortcut is used only when no multibyte character is pending from the previous
        // window. Otherwise the codec must continue that character.
        if (state.remainingChars == 0 && isAscii(bytes, part))
            text.append(QLatin1String(bytes, part));
        else
            text += utf8->toUnicode(bytes, part, &state);
        m_offset += part;
        left -= part;
    }
    // A character cut off at the end: a replacement for each of its bytes.
    text += QString(state.remainingChars, QChar::ReplacementCharacter);
    text.squeeze(); // fewer characters than bytes: shrunk in place
    return text;
}

QColor ScheduleStreamReader::readColour(const char *field)
{
    int rgb[3];
    for (int &component : rgb) {
        component = readInt(field);
        // For example, a component of 300 steps the offset back so the error names that component.
        // Once failed, the remaining reads return 0.
        if (!failed() && (component < 0 || component > 255)) {
            m_offset -= 4;
            fail(field, QCoreApplication::translate("ScheduleReader", "colour component %1 is out of range")
                            .arg(component));
        }
    }
    if (failed())
        return QColor(0, 0, 0);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

QDate ScheduleStreamReader::readDate(const char *field)
{
    // Only "yyyy-MM-dd" is accepted. A null or malformed string gives an invalid date.
    return QDate::fromString(readString(field), QLatin1String(ScheduleFormat::kDateFormat));
}

QTime ScheduleStreamReader::readTime(const char *field, const char *format)
{
    return parseTime(readString(field), format);
}

QStringList ScheduleStreamReader::readWeekdays(const char *field)
{
    QStringList days;
    for (const QString &day : Weekday::allDays()) {
        // Seven ints are read in allDays() order. Any nonzero value marks the day.
        if (readInt(field) != 0)
            days.append(day);
    }
    return days;
}

int ScheduleStreamReader::readCount(const char *field, int minElementBytes)
{
    const qint64 countOffset = m_offset;
    const int count = readInt(field);
    // A failed read gives 0, and a count that fits is returned as read.
    if (failed() || fits(count, minElementBytes))
        return failed() ? 0 : count;
    // Steps back so the error names the count's own offset, not the bytes after it.
    m_offset = countOffset; // the error names the count's own offset
    return boundCount(field, count, minElementBytes);
}

int ScheduleStreamReader::boundCount(const char *field, int count, int minElementBytes)
{
    if (failed())
        return 0;
    if (!fits(count, minElementBytes)) {
        fail(field, QCoreApplication::translate("ScheduleReader",
                                                "the count %1 does not fit in the rest of the file")
                        .arg(count));
        return 0;
    }
    return count;
}

bool ScheduleStreamReader::fits(int count, int minElementBytes) const
{
    // Multiplies in 64 bits so a large count cannot overflow. For example, 2147483647 times 62
    // stays exact and is simply larger than any remaining size.
    return count >= 0 && qint64(count) * minElementBytes <= remaining();
}
