#pragma once

#include "platform/timeofday.h"
#include "presentation/backdrop.h"
#include "presentation/lecturetiming.h"
#include "presentation/presentationtoolbar.h"
#include "state/sharedstate.h"
#include "show/showlist.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

// A show folder with real slide files and a presentation started on it
// through its toolbar, the way the starters do.
struct PresentationFixture
{
    PresentationFixture()
    {
        state.ShowDir = folder.path() + QDir::separator();
        state.HomeDir = state.ShowDir;
        state.ShowFile = state.ShowDir + QStringLiteral("show");
    }

    ~PresentationFixture() { delete toolbar.data(); }

    // A picture slide of one flat colour.
    QString addPicture(const QString &name, const QColor &colour, const QSize &size = QSize(320, 240))
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(state.ShowDir + name);
        return name;
    }

    void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    void start(const QStringList &names)
    {
        writeFile(state.ShowFile, EncodeShowList(names));
        LectureTiming::startLectureHour(state);
        toolbar = new PresentationToolbar(state, dialogs, launcher, &backdrop);
        toolbar->setRandomSeed(7);
        toolbar->setStaffFolder(state.ShowDir + QStringLiteral("Staff1") + QDir::separator());
        toolbar->setPaintProgram(QStringLiteral("/usr/bin/paint-program"));
        toolbar->show();
    }

    QTemporaryDir folder;
    SharedState state;
    ScriptedDialogService dialogs;
    RecordingProcessLauncher launcher;
    Backdrop backdrop;
    QPointer<PresentationToolbar> toolbar;
};
