/*
 * Runs the office suite as a separate process to turn a deck into a PDF, and reports the outcome
 * through finished. start resolves paths, makes a fresh temporary profile, launches the process
 * and arms a single-shot timer. The run then ends either in processEnded, which judges success by
 * the PDF on disk, or in timedOut, which cancels the process. Those paths and the early failures
 * in start all end in conclude, which drops the process and profile and emits finished with a PDF
 * path or a problem text.
 */
#include "deckimport/officedeckconverter.h"

#include "platform/processlauncher.h"
#include "platform/startedprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

QString officeProgram()
{
    // The program search path is searched on each call, and an empty string means not found. The
    // constructor stores the result once, so isAvailable misses a later install while isInstalled
    // sees it.
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QString quoted(const QString &path)
{
    // Only the file name goes into messages: "/decks/talk.pptx" becomes "\"talk.pptx\"".
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

} // namespace

const QString OfficeDeckConverter::PackageAdvice = QStringLiteral("libreoffice-impress-nogui");

OfficeDeckConverter::OfficeDeckConverter(ProcessLauncher &launcher, int timeLimitMs, QObject *parent)
    : DeckConverter(parent)
    , m_launcher(launcher)
    , m_program(officeProgram())
{
    // The timer is single-shot, so a run times out at most once, and start arms it only after the
    // process has started.
    m_timeLimit.setSingleShot(true);
    m_timeLimit.setInterval(timeLimitMs);
    connect(&m_timeLimit, &QTimer::timeout, this, &OfficeDeckConverter::timedOut);
}

OfficeDeckConverter::~OfficeDeckConverter() = default;

bool OfficeDeckConverter::isInstalled()
{
    return !officeProgram().isEmpty();
}

bool OfficeDeckConverter::isAvailable() const
{
    return !m_program.isEmpty();
}

QStringList OfficeDeckConverter::arguments(const QString &deckPath, const QString &outputFolder,
                                           const QString &profileFolder)
{
    // The profile folder is passed as an encoded file URL, so a space in its path appears as %20.
    return {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profileFolder).toString(QUrl::FullyEncoded),
            QStringLiteral("--headless"),
            QStringLiteral("--norestore"),
            QStringLiteral("--nolockcheck"),
            QStringLiteral("--convert-to"),
            QStringLiteral("pdf"),
            QStringLiteral("--outdir"),
            outputFolder,
            deckPath};
}

QString OfficeDeckConverter::pdfFor(const QString &deckPath, const QString &outputFolder)
{
    // completeBaseName keeps inner dots, so "talk.v2.pptx" gives "talk.v2.pdf" in outputFolder.
    return QDir(outputFolder).filePath(QFileInfo(deckPath).completeBaseName() + QStringLiteral(".pdf"));
}

bool OfficeDeckConverter::looksLikePdf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened, or that is shorter than five bytes, does not count.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

void OfficeDeckConverter::start(const QString &deckPath, const QString &outputFolder)
{
    // The path is stored as absolute so that processEnded and timedOut work out the same PDF path
    // whatever the working folder.
    m_deckPath = QFileInfo(deckPath).absoluteFilePath();
    m_outputFolder = outputFolder;
    // Replacing the pointer destroys any previous profile, and QTemporaryDir removes its folder on
    // destruction by default.
    m_profile = std::make_unique<QTemporaryDir>();
    // These failures call conclude before start returns, so finished can be emitted during the
    // call to start.
    if (!isAvailable() || !m_profile->isValid()) {
        conclude({}, QStringLiteral("The office suite that converts slides is not installed (install %1).")
                         .arg(PackageAdvice));
        return;
    }
    m_process = m_launcher.start(m_program, arguments(m_deckPath, outputFolder, m_profile->path()));
    if (!m_process) {
        conclude({}, QStringLiteral("The office suite that converts slides could not be started."));
        return;
    }
    connect(m_process.get(), &StartedProcess::finished, this, &OfficeDeckConverter::processEnded);
    m_timeLimit.start();
}

void OfficeDeckConverter::cancel()
{
    m_timeLimit.stop();
    // cancel emits nothing, so a caller that cancels gets no finished signal.
    if (m_process)
        m_process->end();
    m_process.reset();
    m_profile.reset();
}

// The suite's exit status says little (it ends well even when it could
// not read the deck): the PDF it should have written is what counts.
void OfficeDeckConverter::processEnded()
{
    m_timeLimit.stop();
    const QString pdf = pdfFor(m_deckPath, m_outputFolder);
    // An empty file, or one without the PDF header, counts as failure even when the suite ended
    // normally.
    if (QFileInfo(pdf).size() > 0 && looksLikePdf(pdf)) {
        conclude(pdf, {});
        return;
    }
    // Any partial output is removed, so a failed run leaves no file under the expected PDF name.
    QFile::remove(pdf);
    conclude({}, QStringLiteral("%1 could not be converted: it is damaged, locked by a password, or not slides.")
                     .arg(quoted(m_deckPath)));
}

void OfficeDeckConverter::timedOut()
{
    // cancel resets m_process, so conclude below has no process to drop.
    cancel();
    QFile::remove(pdfFor(m_deckPath, m_outputFolder));
    conclude({}, QStringLiteral("%1 took too long to convert and was given up.").arg(quoted(m_deckPath)));
}

void OfficeDeckConverter::conclude(const QString &pdfPath, const QString &problem)
{
    // The process is dropped later: this may run from its own signal.
    if (m_process)
        m_process.release()->deleteLater();
    // The per-run profile folder is deleted before listeners hear the result.
    m_profile.reset();
    emit finished(pdfPath, problem);
}
