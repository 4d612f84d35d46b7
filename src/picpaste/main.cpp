#include "picpaste/clipboardowner.h"
#include "picpaste/detach.h"

#include <QGuiApplication>

#include <string>

namespace {

// The whole argument text, as one path: arguments joined by single blanks,
// quotes kept.
QString argumentText(int argc, char *argv[])
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return QString::fromLocal8Bit(text.c_str());
}

} // namespace

int main(int argc, char *argv[])
{
    const QString path = argumentText(argc, argv);
    if (path.isEmpty())
        return 0;
    // Return to the caller at once; a detached process keeps the picture on
    // the clipboard until another program takes it.
    if (!Detach::intoBackground())
        return 0;

    QGuiApplication app(argc, argv);
    ClipboardOwner owner(QGuiApplication::clipboard());
    QObject::connect(&owner, &ClipboardOwner::released, &app, &QCoreApplication::quit);
    if (!owner.offer(path)) {
        // Let the emptied clipboard reach the window system before ending.
        QGuiApplication::processEvents();
        QGuiApplication::sync();
        return 0;
    }
    return QGuiApplication::exec();
}
