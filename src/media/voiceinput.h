#pragma once

#include <QByteArray>
#include <QString>

// A sound input the lecturer's voice can be recorded from: the system's id
// for it (kept in the preferences) and its name as the system shows it.
struct VoiceInput
{
    QByteArray id;
    QString description;
};
