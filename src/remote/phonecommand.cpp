/*
 * Turns a phone's JSON message into a RemoteCommand. The text is parsed and the "command" name is
 * looked up among five kinds; for goto, the "slide" value is also checked. Any failure gives
 * nullopt.
 */
#include "remote/phonecommand.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

std::optional<RemoteCommand> PhoneCommand::read(const QString &message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QString name = object.value(QLatin1String("command")).toString();
    // Built once on first use. Names match exactly, so "Next" is refused.
    static const QHash<QString, RemoteCommand::Kind> kinds = {
        {QStringLiteral("next"), RemoteCommand::Kind::Next},   {QStringLiteral("back"), RemoteCommand::Kind::Back},
        {QStringLiteral("black"), RemoteCommand::Kind::Black}, {QStringLiteral("white"), RemoteCommand::Kind::White},
        {QStringLiteral("goto"), RemoteCommand::Kind::GoTo},
    };
    const auto kind = kinds.constFind(name);
    if (kind == kinds.cend())
        return std::nullopt;
    RemoteCommand command{*kind, 0};
    if (command.kind == RemoteCommand::Kind::GoTo) {
        const QJsonValue slide = object.value(QLatin1String("slide"));
        // A missing or non-number slide reads as -1. isDouble also refuses a string such as "3".
        const double number = slide.toDouble(-1);
        // Example: 3 passes, 3.5 fails the floor check, and 0 and 100001 fail the range. For other
        // kinds, slide stays 0.
        if (!slide.isDouble() || number != std::floor(number) || number < 1 || number > 100000)
            return std::nullopt;
        command.slide = int(number);
    }
    return command;
}
