// The three Office conversions, each through the platform's converter, and
// which of them a document goes to.

#include "editor/CConverter.h"

#include "base/Log.h"

namespace {
// Looks up the current platform converter for each call and returns its result; on failure it logs
// the source and the converter's error text, then returns false.
bool convertWith(OfficeConverter::Application application, const QString &source, const QString &target, int format)
{
    OfficeConverter &converter = OfficeConverter::current();
    if (converter.convert(application, source, target, format))
        return true;
    qCWarning(lcEditor).noquote() << "cannot convert" << escapedForLog(source)
                                  << "to PDF:" << escapedForLog(converter.errorString());
    return false;
}
} // namespace

bool CConverter::convertWordToPdf(const QString &source, const QString &target, int format)
{
    return convertWith(OfficeConverter::Application::Word, source, target, format);
}

bool CConverter::convertPptToPdf(const QString &source, const QString &target, int format)
{
    return convertWith(OfficeConverter::Application::PowerPoint, source, target, format);
}

bool CConverter::convertExcelToPdf(const QString &source, const QString &target, int format)
{
    return convertWith(OfficeConverter::Application::Excel, source, target, format);
}

// Picks the application and format by suffix alone. Both outputs are written only when it returns
// true; on false they keep whatever the caller had.
bool CConverter::applicationFor(const QString &path, OfficeConverter::Application *application, int *format)
{
    struct Row
    {
        const char *suffixes[2];
        OfficeConverter::Application application;
        int format;
    };
    static const Row rows[] = {
        {{"doc", "docx"}, OfficeConverter::Application::Word, OfficeConverter::kWordPdf},
        {{"ppt", "pptx"}, OfficeConverter::Application::PowerPoint, OfficeConverter::kPowerPointPdf},
        {{"xls", "xlsx"}, OfficeConverter::Application::Excel, OfficeConverter::kExcelPdf},
    };
    // The text after the last dot, lowercased: "Plan.v2.DOCX" gives "docx", which is Word. With no
    // dot, lastIndexOf gives -1, so the whole path is compared. "/x.y/readme" gives "y/readme",
    // which matches no row.
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    for (const Row &row : rows) {
        // Rows are tried in table order and the first match wins.
        if (suffix == QLatin1String(row.suffixes[0]) || suffix == QLatin1String(row.suffixes[1])) {
            *application = row.application;
            *format = row.format;
            return true;
        }
    }
    return false;
}
