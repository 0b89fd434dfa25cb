// The suffix lists of the media import and the reading of text files.

#include "editor/MediaFileImport.h"

#include "base/Log.h"

#include "model/RegularFile.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTextCodec>
#include <QThread>

#include <memory>

namespace MediaFileImport {

namespace {
struct SuffixList
{
    MediaKindId kind;
    QStringList suffixes;
};

// Tested in this order.
const SuffixList kLists[] = {
    {MediaKindId::Video,
     {"mp4", "flv", "rmvb", "avi", "mkv", "mpg", "mov", "mpeg", "wmv", "rm"}},
    {MediaKindId::Image, {"jpg", "png", "bmp", "jpeg", "gif"}},
    {MediaKindId::Txt, {"txt"}},
    {MediaKindId::Office, {"doc", "docx", "ppt", "pptx", "xls", "xlsx"}},
};
} // namespace

bool kindOfFile(const QString &path, MediaKindId *kind)
{
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    for (const SuffixList &list : kLists) {
        if (list.suffixes.contains(suffix, Qt::CaseInsensitive)) {
            *kind = list.kind;
            return true;
        }
    }
    return false;
}

QString dialogFilter()
{
    return QStringLiteral("(*.mp4 *.mov *.vob *.flv *.rmvb *.avi *.mkv *.mpg *.mpeg *.wmv *.rm *.jpg *.png *.jpeg "
                          "*.gif *.txt *.doc *.docx *.ppt *.pptx *.xls *.xlsx)");
}

namespace {
// The file decoded with `codec` a chunk at a time. `strict`: false when the
// bytes are not valid in it, the text then left as it is. False also when
// the file cannot be opened.
bool decodeFile(const QString &path, QTextCodec *codec, bool strict, QString *text)
{
    QFile file(path);
    QString reason;
    if (!RegularFile::open(file, &reason)) {
        qCWarning(lcEditor).noquote() << "cannot read the text file" << escapedForLog(path) << ":" << reason;
        return false;
    }
    // A byte is at most one character: one allocation for the whole text.
    text->clear();
    text->reserve(int(qMin<qint64>(file.size(), INT_MAX / 2)));
    QTextDecoder decoder(codec); // a byte-order mark is read as such and dropped
    QByteArray chunk(1024 * 1024, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = file.read(chunk.data(), chunk.size())) > 0) {
        text->append(decoder.toUnicode(chunk.constData(), int(got)));
        if (strict && decoder.hasFailure())
            return false;
    }
    if (got < 0) {
        qCWarning(lcEditor).noquote() << "cannot read the text file" << escapedForLog(path) << ":"
                                      << file.errorString();
        text->clear();
        return true; // nothing more to try
    }
    return !strict || !decoder.needsMoreData(); // a character cut off at the end
}
} // namespace

QString readTextFile(const QString &path)
{
    QString text;
    QString reason;
    if (!RegularFile::identify(path, nullptr, &reason)) {
        qCWarning(lcEditor).noquote() << "cannot read the text file" << escapedForLog(path) << ":" << reason;
        return text;
    }
    if (decodeFile(path, QTextCodec::codecForName("UTF-8"), true, &text))
        return text;
    if (!decodeFile(path, QTextCodec::codecForLocale(), false, &text))
        text.clear();
    return text;
}

QString readTextFileAside(const QString &path)
{
    // Shared with the thread, which may end after this call stopped waiting
    // (the application ending its loops).
    struct Shared
    {
        QString text;
    };
    auto shared = std::make_shared<Shared>();
    QEventLoop loop;
    std::unique_ptr<QThread> reader(QThread::create([shared, path] { shared->text = readTextFile(path); }));
    QObject::connect(reader.get(), &QThread::finished, &loop, &QEventLoop::quit);
    reader->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    reader->wait();
    return std::move(shared->text);
}

} // namespace MediaFileImport
