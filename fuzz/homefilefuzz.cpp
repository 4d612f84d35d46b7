/*
 * Fuzzes start-up's reading of the home file. The bytes become the ini file in the fuzz folder,
 * Begin loads from that folder with a fixed working folder, and the checks then test the resulting
 * home directory and how many messages were shown.
 */
#include "fuzzentries.h"
#include "fuzzinput.h"

#include "platform/dialogservice.h"
#include "shell/begin.h"
#include "state/sharedstate.h"

namespace {

// Start-up's only dialog is the note about an unusable home file; the
// harness counts it and answers nothing else.
class CountingDialogService : public DialogService
{
public:
    // Counts messages only; each other dialog declines or returns nothing, so start-up can take no
    // answer from the user.
    void message(QWidget *, const QString &, const QString &, Icon) override { ++messages; }
    bool question(QWidget *, const QString &, const QString &, Icon, bool) override { return false; }
    std::optional<QString> inputText(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }

    int messages = 0;
};

} // namespace

int FuzzHomeFile(const std::uint8_t *data, std::size_t size)
{
    FuzzInput::write(Begin::iniFileName(), data, size);
    // A fixed path that is only compared with HomeDir, so it need not exist.
    const QString workingFolder = QStringLiteral("/lectures/");
    SharedState state;
    CountingDialogService dialogs;
    Begin(state, dialogs).load(FuzzInput::folder(), workingFolder);

    FuzzInput::check(!state.HomeDir.isEmpty(), "there is always a home directory");
    FuzzInput::check(!state.HomeDir.contains(QLatin1Char('\r')) && !state.HomeDir.contains(QLatin1Char('\n')),
                     "the home directory is one line");
    // More than one message for one file breaks the promise, as would a second note about the same
    // file.
    FuzzInput::check(dialogs.messages <= 1, "an unusable home file is told about once");
    // When the file was rejected, the home directory must be exactly the working folder passed to
    // load.
    if (dialogs.messages == 1)
        FuzzInput::check(state.HomeDir == workingFolder, "an unusable home file falls back to the working folder");
    return 0;
}
