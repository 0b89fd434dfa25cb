// The translation catalogues: in step with the sources, faithful to their
// placeholders, and loaded as the "Language" setting says, Qt's own texts
// included.

#include "base/AppContext.h"
#include "resources/QvResources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The two catalogues that every test below walks. cataloguePath finds both under
// resources/translations in the source tree.
const char *const kCatalogues[] = {"deskTop_eng_ch.ts", "deskTop_eng_en.ts"};

// One message of a Qt Linguist .ts file, tagged with the context whose name element came before
// it.
struct Message
{
    QString context;
    QString source;
    QStringList translations; // one per numerus form
    // True when the translation element carries type="unfinished". lupdate puts that mark on texts
    // it has added but that have no translation yet.
    bool unfinished = false;
};

// Reads the file with a pull parser and returns its messages in file order. A file that cannot be
// opened gives an empty list, not a failure. Each name element seen at any depth sets the context
// for the messages that follow it.
QList<Message> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            // Children of a message other than source and translation, such as location or
            // comment, are skipped whole, so their text is never taken for either.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                    bool forms = false;
                    QString text;
                    // A translation holds either plain text or several numerusform elements. This
                    // loop reads both kinds up to the translation's own end tag, so the loop above
                    // goes on with the next sibling.
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (xml.isCharacters())
                            text += xml.text();
                        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                            forms = true;
                            message.translations << xml.readElementText();
                        } else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                            break;
                    }
                    // A plain translation becomes one entry, even when it is empty, so every
                    // message has at least one translation to check.
                    if (!forms)
                        message.translations << text;
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    return messages;
}

QString cataloguePath(const char *name)
{
    // QV_SOURCE_DIR is pasted in as a string literal at compile time, so the catalogues are read
    // from the source tree and not from a built copy.
    return QStringLiteral(QV_SOURCE_DIR "/resources/translations/") + QLatin1String(name);
}

// Collects a text's placeholders as a set, so order and repetition don't count. For example, "%1
// of %n, %1" gives {"%1", "%n"}, and "%12" is one placeholder, not "%1" followed by a digit.
QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured());
    return found;
}

QString translated(const char *context, const char *text)
{
    // Looks the text up in the translators installed now. QCoreApplication::translate returns the
    // source text when no translator has it, which is why the English rows expect the source
    // unchanged.
    return QCoreApplication::translate(context, text);
}

} // namespace

// A QtTest class: each private slot is a test function, and each _data slot supplies rows to the
// function of the same name.
class CataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, before the first test function.
    void initTestCase() { initQvResources(); }

    // A text added to the sources without its translations shows up here.
    void cataloguesHoldEveryTextTranslated()
    {
        for (const char *name : kCatalogues) {
            // lupdate rewrites the catalogue it is given. It therefore works on a copy in a
            // temporary folder, which goes away at the end of each pass and leaves the real file
            // untouched.
            QTemporaryDir dir;
            const QString copy = dir.filePath(QLatin1String(name));
            QVERIFY(QFile::copy(cataloguePath(name), copy));
            QProcess lupdate;
            lupdate.setWorkingDirectory(QStringLiteral(QV_SOURCE_DIR));
            // No locations are written and only .cpp and .h files are scanned, with the source
            // root as the include path.
            QStringList arguments{
                "-silent", "-locations", "none", "-extensions", "cpp,h", "-I", QStringLiteral(QV_SOURCE_DIR)};
            // Folders that do not exist are left out of the arguments rather than passed to
            // lupdate.
            for (const char *folder :
                 {"model", "base", "platform", "playback", "panels", "editor", "shell", "modules"})
                if (QDir(QStringLiteral(QV_SOURCE_DIR "/") + QLatin1String(folder)).exists())
                    arguments << QLatin1String(folder);
            lupdate.start(QStringLiteral(QV_LUPDATE), arguments << "-ts" << copy);
            // Waits up to 60 s. A run that hangs or exits with an error fails the test before the
            // copy is read.
            QVERIFY(lupdate.waitForFinished(60000));
            QCOMPARE(lupdate.exitCode(), 0);

            QStringList missing;
            // Every message that lupdate leaves unfinished, new or old, is listed as its context
            // and source.
            for (const Message &message : readCatalogue(copy))
                if (message.unfinished)
                    missing << message.context + QStringLiteral(": ") + message.source;
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks (run scripts/update-catalogues): %2")
                                                       .arg(QLatin1String(name), missing.join(QStringLiteral(" | ")))));
        }
    }

    void translationsKeepTheirPlaceholders()
    {
        for (const char *name : kCatalogues) {
            const QList<Message> messages = readCatalogue(cataloguePath(name));
            // readCatalogue returns an empty list for a file it cannot open, and the loop below
            // would then check nothing and pass. Requiring more than 100 messages rules that out.
            QVERIFY(messages.size() > 100);
            for (const Message &message : messages) {
                // Every numerus form must hold the same set of placeholders as the source. For
                // example, a form of "%n files" that lacks %n fails.
                for (const QString &translation : message.translations)
                    QVERIFY2(placeholders(translation) == placeholders(message.source),
                             qPrintable(message.context + ": " + message.source + " -> " + translation));
            }
        }
    }

    // English words some texts its own way (to fit, to read right); every
    // entry still says something, and in English.
    void englishWordsEveryTextInEnglish()
    {
        for (const Message &message : readCatalogue(cataloguePath("deskTop_eng_en.ts"))) {
            for (const QString &translation : message.translations) {
                // A blank translation passes only where the source itself is blank.
                QVERIFY2(!translation.trimmed().isEmpty() || message.source.trimmed().isEmpty(),
                         qPrintable(message.context + ": " + message.source));
                // Any Han character fails the English catalogue, so a Chinese text copied over
                // untranslated is caught.
                for (const QChar c : translation)
                    QVERIFY2(c.script() != QChar::Script_Han, qPrintable(message.context + ": " + translation));
            }
        }
    }

    // The commands compare captions: the two faces of a button must differ.
    void chineseTwoStatePairsDiffer()
    {
        QHash<QString, QString> widget;
        for (const Message &message : readCatalogue(cataloguePath("deskTop_eng_ch.ts")))
            if (message.context == QLatin1String("Widget"))
                widget.insert(message.source, message.translations.value(0));
        // Each pair holds the two captions of one button, and both Chinese captions must exist and
        // differ.
        const std::pair<const char *, const char *> pairs[] = {{"winlock", "winunlock"},
                                                               {"winhide", "winshow"},
                                                               {"background", "frontground"},
                                                               {"win-up", "win-show"},
                                                               {"play", "pause"}};
        for (const auto &pair : pairs) {
            const QString on = widget.value(QLatin1String(pair.first));
            const QString off = widget.value(QLatin1String(pair.second));
            // An empty caption fails as well, so a pair missing from the catalogue is caught like
            // one whose two faces match.
            QVERIFY2(!on.isEmpty() && !off.isEmpty() && on != off, pair.first);
        }
    }

    void languageLoadsItsCatalogues_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("yes");
        // Language 0 loads both the Widget catalogue and Qt's own Chinese texts. Language 1 and
        // the unknown value 5 both leave the source texts, "play" and "&Yes".
        QTest::newRow("0 Chinese") << 0 << QString::fromUtf8("播放") << QString::fromUtf8("是(&Y)");
        QTest::newRow("1 English") << 1 << "play"
                                   << "&Yes";
        QTest::newRow("5 none") << 5 << "play"
                                << "&Yes";
    }

    void languageLoadsItsCatalogues()
    {
        QFETCH(int, language);
        QFETCH(QString, play);
        QFETCH(QString, yes);
        // reset runs before and after, so one row's Language and translators do not leak into the
        // next row or test.
        AppContext::reset();
        AppContext::Language = language;
        AppContext::installTranslators();
        QCOMPARE(translated("Widget", "play"), play);
        QCOMPARE(translated("QPlatformTheme", "&Yes"), yes);

        // A later choice takes effect at once, whatever the start installed.
        AppContext::Language = 0;
        // The switch goes through loadCatalogues alone, with no second installTranslators call.
        AppContext::loadCatalogues();
        QCOMPARE(translated("Widget", "play"), QString::fromUtf8("播放"));
        QCOMPARE(translated("QPlatformTheme", "&Yes"), QString::fromUtf8("是(&Y)"));
        // and back to English: Qt's own English again, nothing left of the Chinese
        AppContext::Language = 1;
        AppContext::loadCatalogues();
        QCOMPARE(translated("Widget", "play"), QStringLiteral("play"));
        QCOMPARE(translated("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        AppContext::reset();
    }
};

QTEST_MAIN(CataloguesTest)
#include "test_catalogues.moc"
