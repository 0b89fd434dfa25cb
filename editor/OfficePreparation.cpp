// One document at a time: its page file chosen, converted when needed, its
// pages counted off the GUI thread, its items told.

#include "editor/OfficePreparation.h"

#include "base/Log.h"
#include "base/Modules.h"
#include "editor/CConverter.h"
#include "editor/OfficePageFiles.h"
#include "editor/OfficePages.h"
#include "editor/PdfModule.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

// Job carries one document's preparation from run through convert and count to finish; it is held
// by shared_ptr so the converter's callback and the counting thread keep it alive after the call
// that started them returns.
struct OfficePreparation::Job
{
    QString path;
    // Held weakly and locked each time it is used; run finishes at once when the lock yields
    // status None.
    DocumentPages::Weak pages;
    // Only prepareFirst sets this; a job from enqueue has none, and finish then calls nothing.
    Finished finished;
    QFileInfo document;
    OfficePageFiles::Choice choice;
    // Filled in by CConverter::applicationFor in run, together with format, before convert passes
    // both to the converter.
    OfficeConverter::Application application = OfficeConverter::Application::Word;
    int format = 0;
    const PdfModule *pdf = nullptr; // draws the pages
    // Flags gathered along the way (word, converted, conversionFailed, rendererProblem,
    // folderProblem) and handed to finished as they stand when finish runs.
    Outcome outcome;
};

// The QPointer goes null once the object is deleted with its parent, so a later call builds a
// fresh preparation instead of returning a dangling one.
OfficePreparation &OfficePreparation::instance()
{
    static QPointer<OfficePreparation> preparation;
    if (!preparation)
        preparation = new OfficePreparation(QCoreApplication::instance());
    return *preparation;
}

OfficePreparation::OfficePreparation(QObject *parent) : QObject(parent)
{
    // One worker thread: page files are opened one after another, matching the one-job-at-a-time
    // rule that m_running keeps.
    m_counting.setMaxThreadCount(1);
}

OfficePreparation::~OfficePreparation()
{
    // A count still running reports to this object: let it end first.
    m_counting.waitForDone();
}

// Queued at the back with no callback, so nothing learns its outcome except the pages themselves.
void OfficePreparation::enqueue(const QString &path, const DocumentPages &pages)
{
    auto job = std::make_shared<Job>();
    job->path = path;
    job->pages = pages.weak();
    m_queue.append(job);
    // Not before the event loop runs: whoever loads a schedule goes on first.
    QMetaObject::invokeMethod(this, &OfficePreparation::next, Qt::QueuedConnection);
}

// Placed at the front and started at once when no job is running; if one is, next returns and this
// job starts when that one's finish posts the next call.
void OfficePreparation::prepareFirst(const QString &path, const DocumentPages &pages, Finished finished)
{
    auto job = std::make_shared<Job>();
    job->path = path;
    job->pages = pages.weak();
    job->finished = std::move(finished);
    m_queue.prepend(job);
    next();
}

// m_running is set here and cleared only in finish, so at most one job is between run and finish
// at any time.
void OfficePreparation::next()
{
    if (m_running || m_queue.isEmpty())
        return;
    m_running = true;
    run(m_queue.takeFirst());
}

// Decides, in this order, whether the job ends, only counts an existing page file, or converts
// first; every path ends in finish, directly or via count.
void OfficePreparation::run(const std::shared_ptr<Job> &job)
{
    if (job->pages.lock().status() == DocumentPages::Status::None) {
        finish(job); // every item of the document is gone
        return;
    }
    if (!findRenderer(job))
        return; // nothing could ever show: not worth a conversion
    job->document = QFileInfo(job->path);
    job->choice = OfficePageFiles::choose(job->document);
    // word is true only when the document maps to the Word application; other convertible kinds
    // leave it false.
    const bool convertible = CConverter::applicationFor(job->path, &job->application, &job->format);
    job->outcome.word = convertible && job->application == OfficeConverter::Application::Word;
    const bool present = job->document.exists();
    if (!present)
        qCWarning(lcEditor).noquote() << "the document" << escapedForLog(job->path) << "is missing; its pages come from"
                                      << escapedForLog(job->choice.pageFile) << "if it is there";
    if (!convertible || !present || job->choice.upToDate) {
        // A page file without a record is this document's from now on (one
        // kept in the program's own folder is only read).
        if (present && job->choice.exists && !job->choice.recorded && !job->choice.older)
            OfficePageFiles::recordSource(job->choice.pageFile, job->document);
        count(job);
        return;
    }
    // A directory or other non-file is marked failed but still counted, so a page file already
    // there is shown.
    if (!job->document.isFile()) {
        qCWarning(lcEditor).noquote() << "the document" << escapedForLog(job->path)
                                      << "is not a regular file: not converted";
        job->outcome.conversionFailed = true;
        count(job);
        return;
    }
    if (OfficePageFiles::failedBefore(job->document)) {
        qCInfo(lcEditor).noquote() << "the document" << escapedForLog(job->path)
                                   << "is not converted: its conversion failed before and it has not changed since";
        job->outcome.conversionFailed = true;
        count(job);
        return;
    }
    convert(job);
}

// The pdf module is looked up anew for every job; on failure the message lands in rendererProblem,
// the pages are marked failed and the job finishes, and run must stop because finish has already
// run.
bool OfficePreparation::findRenderer(const std::shared_ptr<Job> &job)
{
    QString why;
    job->pdf = Modules::instance<PdfModule>(QStringLiteral("pdf"), &why);
    if (job->pdf)
        return true;
    qCWarning(lcEditor).noquote() << "the pages of" << escapedForLog(job->path)
                                  << "cannot be drawn:" << escapedForLog(why);
    job->outcome.rendererProblem
        = QCoreApplication::translate("OfficePages", "The pages of %1 cannot be shown: "
                                                     "the PDF renderer of this program cannot be loaded (%2).")
              .arg(QFileInfo(job->path).fileName(), why);
    job->pages.lock().setFailed();
    finish(job);
    return false;
}

void OfficePreparation::convert(const std::shared_ptr<Job> &job)
{
    const QString folder = OfficePages::tmpFolder();
    QString reason;
    // Failing here sets folderProblem but records no failure for the document, so failedBefore
    // does not block it next time.
    if (!Folders::makeWritable(folder, &reason)) {
        // Not the document's fault: it is tried again next time.
        qCWarning(lcEditor).noquote() << "no page files can be made in" << escapedForLog(folder) << ":" << reason;
        job->outcome.folderProblem = QCoreApplication::translate("OfficePages", "The pages of %1 cannot be made: "
                                                                                "the folder %2 cannot be used (%3).")
                                         .arg(job->document.fileName(), folder, reason);
        job->outcome.conversionFailed = true;
        count(job);
        return;
    }
    const QString scratch = OfficePageFiles::scratchPdf();
    // Removed first so a file left from an earlier conversion cannot pass the non-empty size check
    // below as this run's output.
    QFile::remove(scratch);
    qCInfo(lcEditor).noquote() << "converting" << escapedForLog(job->path) << "to"
                               << escapedForLog(job->choice.pageFile);
    // The callback holds its own copy of job, so the Job outlives convert; count is reached from
    // the callback on every outcome.
    OfficeConverter::current().start(
        job->application, job->document.absoluteFilePath(), scratch, job->format,
        [this, job, scratch](OfficeConverter::Outcome result, const QString &error) {
            if (result == OfficeConverter::Outcome::Converted && QFileInfo(scratch).size() > 0) {
                // QFile::rename does not replace an existing file, so the old page file has to go
                // first.
                OfficePageFiles::remove(job->choice.pageFile);
                if (QFile::rename(scratch, job->choice.pageFile)) {
                    OfficePageFiles::recordSource(job->choice.pageFile, job->document);
                    // A success clears any earlier failure, so a later failedBefore no longer
                    // skips this document.
                    OfficePageFiles::forgetFailure(job->document);
                    job->outcome.converted = true;
                } else {
                    qCWarning(lcEditor).noquote() << "cannot keep the pages of" << escapedForLog(job->path) << "as"
                                                  << escapedForLog(job->choice.pageFile);
                    job->outcome.conversionFailed = true;
                }
            } else {
                qCWarning(lcEditor).noquote()
                    << "cannot convert" << escapedForLog(job->path) << "to PDF:" << escapedForLog(error);
                // A converter that cannot run says nothing of the document: it is tried again next time.
                if (result != OfficeConverter::Outcome::Unavailable)
                    OfficePageFiles::rememberFailure(job->document);
                job->outcome.conversionFailed = true;
            }
            // After a successful rename this finds nothing; on every other path it drops the
            // converter's leftover.
            QFile::remove(scratch);
            // Counted even after a failure: a page file from before may still be there to show.
            count(job);
        });
}

void OfficePreparation::count(const std::shared_ptr<Job> &job)
{
    const QString pageFile = job->choice.pageFile;
    // No page file: counted with no source and an empty error, so no warning is logged and the
    // pages are still set ready.
    if (!QFileInfo(pageFile).isFile()) {
        counted(job, nullptr, QString());
        return;
    }
    // The file is opened on the counting thread; the result is posted back queued, so counted runs
    // on this object's thread, and the destructor's wait keeps this alive until then.
    m_counting.start([this, job, pageFile] {
        QString error;
        std::shared_ptr<const PageSource> source = job->pdf->openPages(pageFile, &error);
        QMetaObject::invokeMethod(
            this, [this, job, source, error] { counted(job, source, error); }, Qt::QueuedConnection);
    });
}

void OfficePreparation::counted(const std::shared_ptr<Job> &job, std::shared_ptr<const PageSource> source,
                                const QString &error)
{
    if (!source && !error.isEmpty()) {
        qCWarning(lcEditor).noquote() << "cannot read the pages of" << escapedForLog(job->path) << "from"
                                      << escapedForLog(job->choice.pageFile) << ":" << escapedForLog(error);
        // Only a file this job just wrote is removed and its document remembered as failed; a page
        // file read as it already stood is left in place.
        if (job->outcome.converted) {
            // What the converter wrote is no PDF: the conversion failed.
            OfficePageFiles::remove(job->choice.pageFile);
            OfficePageFiles::rememberFailure(job->document);
            job->outcome.converted = false;
            job->outcome.conversionFailed = true;
        }
    }
    // Set ready even with a null source, so the items stop waiting either way.
    job->pages.lock().setReady(std::move(source));
    finish(job);
}

void OfficePreparation::finish(const std::shared_ptr<Job> &job)
{
    if (job->finished)
        job->finished(job->outcome);
    // Cleared after the callback, so a callback that queues more work does not start it inside
    // this job.
    m_running = false;
    // Later, so a long queue of documents with nothing to do does not nest.
    QMetaObject::invokeMethod(this, &OfficePreparation::next, Qt::QueuedConnection);
}
