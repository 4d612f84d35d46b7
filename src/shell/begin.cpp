#include "shell/begin.h"

#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "show/listtext.h"
#include "state/filesystemfunctions.h"
#include "state/sharedstate.h"

#include <QDir>
#include <QFile>

namespace {

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

} // namespace

Begin::Begin(SharedState &state, DialogService &dialogs)
    : m_state(state)
    , m_dialogs(dialogs)
{
}

QString Begin::iniFileName()
{
    return QStringLiteral("vosk.ini");
}

void Begin::load(const QString &windowsFolder, const QString &workingFolder)
{
    const QString workingHome = withSeparator(QDir::toNativeSeparators(workingFolder));

    bool usable = true;
    if (FileExists(windowsFolder, iniFileName()) != -1)
        usable = writeIniWhenMissing(windowsFolder + iniFileName(), workingHome);
    // The file was found without regard to case, so it is read by the name
    // it has on disk.
    const QString iniPath = CaseBlindLookup::path(windowsFolder, iniFileName());

    m_state.EditorMoviePreview = 0;

    bool readOk = false;
    const QString firstLine = usable ? readFirstLine(iniPath, &readOk) : QString();
    if (usable && readOk && !firstLine.isEmpty()) {
        m_state.HomeDir = firstLine;
        return;
    }
    // Without a usable home-directory file the program still runs, from the
    // working folder, and says once which file it could not use.
    m_state.HomeDir = workingHome;
    tellOnce(iniPath, workingHome);
}

bool Begin::writeIniWhenMissing(const QString &iniPath, const QString &homeLine) const
{
    QFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray line = homeLine.toUtf8() + "\r\n";
    const bool written = file.write(line) == line.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString Begin::readFirstLine(const QString &iniPath, bool *ok)
{
    QFile file(iniPath);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return {};
    const QByteArray content = file.readAll();
    // The first line ends at a carriage return or a line feed; neither
    // belongs to the home directory.
    qsizetype end = 0;
    while (end < content.size() && content.at(end) != '\r' && content.at(end) != '\n')
        ++end;
    return DecodeListLine(QByteArrayView(content).first(end));
}

void Begin::tellOnce(const QString &iniPath, const QString &fallbackHome)
{
    m_dialogs.message(nullptr,
                      QStringLiteral("The home-directory file \"%1\" could not be used.\n"
                                     "Voskhorn uses \"%2\" as its home directory for this run.")
                          .arg(QDir::toNativeSeparators(iniPath), fallbackHome),
                      QStringLiteral("Voskhorn"), DialogService::Icon::Warning);
}
