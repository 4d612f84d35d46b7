#pragma once

#include "platform/timeofday.h"
#include "slidewindows/backdrop.h"
#include "presentation/lecturetiming.h"
#include "presentation/presentation.h"
#include "presentationstart/presentationstarter.h"
#include "toolbar/presentationtoolbar.h"
#include "state/sharedstate.h"
#include "show/showlist.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

// A show folder with real slide files and a presentation started on it by
// the presentation starter, with a fixed seed, the folder's "Staff1" for
// the staff photos and a paint program that is only recorded.
struct PresentationFixture
{
    PresentationFixture()
    {
        state.ShowDir = folder.path() + QDir::separator();
        state.HomeDir = state.ShowDir;
        state.ShowFile = state.ShowDir + QStringLiteral("show");
    }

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
        starter.start(false);
        presentation = starter.presentation();
        toolbar = starter.toolbar();
    }

    static PresentationOptions options(const QTemporaryDir &folder)
    {
        PresentationOptions options;
        options.staffFolder = folder.path() + QDir::separator() + QStringLiteral("Staff1") + QDir::separator();
        options.paintProgram = QStringLiteral("/usr/bin/paint-program");
        options.seed = 7;
        return options;
    }

    QTemporaryDir folder;
    SharedState state;
    ScriptedDialogService dialogs;
    RecordingProcessLauncher launcher;
    PresentationStarter starter{state, dialogs, launcher, options(folder)};
    Backdrop &backdrop = starter.backdrop();
    QPointer<Presentation> presentation;
    QPointer<PresentationToolbar> toolbar;
};
