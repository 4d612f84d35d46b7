/*
 * Turns the system's default text/html handler into a program and argument list for an address.
 * commandFor asks xdg-mime for the name of the default desktop entry, finds that file in the
 * application folders and reads the Exec value of its [Desktop Entry] group. commandFromExec then
 * splits that value into words and resolves the first word to a program. An empty result at any
 * step gives no command.
 */
#include "platform/xdghtmlhandlerlookup.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Splits an Exec value into words: blanks separate them, double quotes
// group them, a backslash in quotes escapes the next character.
QStringList execWords(const QString &exec)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // Inside quotes a backslash takes the next character literally; a backslash at the very
        // end has nothing after it, so it falls through and is kept as an ordinary character.
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            word += exec.at(++i);
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            // Setting inWord here means an empty pair of quotes still yields an empty word.
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

bool isAddressFieldCode(const QString &word)
{
    static const QStringList codes = {QStringLiteral("%u"), QStringLiteral("%U"),
                                      QStringLiteral("%f"), QStringLiteral("%F")};
    return codes.contains(word);
}

} // namespace

std::optional<HtmlHandlerLookup::Command> XdgHtmlHandlerLookup::commandFor(const QString &address)
{
    const QString entry = defaultDesktopEntry();
    if (entry.isEmpty())
        return std::nullopt;
    return commandFromExec(execLineOf(entry), address);
}

std::optional<HtmlHandlerLookup::Command> XdgHtmlHandlerLookup::commandFromExec(const QString &exec,
                                                                                const QString &address)
{
    QStringList words = execWords(exec);
    if (words.isEmpty())
        return std::nullopt;
    Command command;
    // The first word is the program; findExecutable returns empty when it is not on the search
    // path, and that gives no command.
    command.program = QStandardPaths::findExecutable(words.takeFirst());
    if (command.program.isEmpty())
        return std::nullopt;
    bool addressPlaced = false;
    for (const QString &word : std::as_const(words)) {
        // The field codes %u, %U, %f and %F become the address, and other %-words are dropped. %%
        // as a whole word, or inside any kept word, becomes a single %. Example: the words browser
        // --new %U give the arguments [--new, address].
        if (isAddressFieldCode(word)) {
            command.arguments << address;
            addressPlaced = true;
        } else if (!word.startsWith(QLatin1Char('%')) || word == QLatin1String("%%")) {
            command.arguments << QString(word).replace(QStringLiteral("%%"), QStringLiteral("%"));
        }
    }
    // With no field code in the line, the address goes at the end.
    if (!addressPlaced)
        command.arguments << address;
    return command;
}

QString XdgHtmlHandlerLookup::defaultDesktopEntry()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("text/html")});
    // Waits up to ten seconds; a timeout, a failed start or a non-zero exit counts as no default.
    if (!query.waitForFinished(10000) || query.exitCode() != 0)
        return {};
    const QString name = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (name.isEmpty())
        return {};
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

QString XdgHtmlHandlerLookup::execLineOf(const QString &desktopEntry)
{
    QFile file(desktopEntry);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header resets the flag, so Exec keys in other groups are ignored and the
        // first Exec= of the main group wins.
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return {};
}
