#pragma once

#include "platform/filecopy.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class CopyProgress;
class DialogService;
class QWidget;

// Copies picked files into the show folder, one after the other, off the UI
// thread, so a movie of hundreds of megabytes never freezes the editor. Each
// copy goes through a temporary file beside the target and a rename, so a
// failed copy leaves no truncated slide.
//
// A file keeps its own name in the show unless the show folder already
// holds a different file of that name (compared case-blind, as the show's
// names are): then it comes in under the next free name, "title (2).jpg",
// and the lecturer is told once the copies are done. A file whose bytes
// are already there under that name is not copied again.
//
// What comes after a copy runs on the UI thread when it is done, in the
// order the copies were asked for, with the name the file has in the show;
// a copy that failed is told and its step runs all the same. Cancelling in
// the progress stops the copying: the copy under way and those waiting are
// dropped, and their steps never run. The same queue copies sounds in as
// slides' attachments, under the names given.
//
// A progress window runs the waiting events while it updates: a copy that
// ends meanwhile is finished after the update, never inside it, so the
// window is never closed from within its own update.
class SlideCopier : public QObject
{
    Q_OBJECT

public:
    using Then = std::function<void(const QString &nameInShow)>;
    using Done = std::function<void(const FileCopy::Result &copied)>;
    using CopyFile =
        std::function<FileCopy::Result(const QString &source, const QString &target, const FileCopy::Progress &)>;

    SlideCopier(DialogService &dialogs, CopyProgress &progress, QWidget *window, QObject *parent = nullptr);
    ~SlideCopier() override;

    // Copies the file into the show folder (ending with a separator).
    void copy(const QString &source, const QString &showDir, Then then);
    // Copies the file onto the target path as it is named, replacing a
    // file there; done tells the lecturer how it went.
    void copyTo(const QString &source, const QString &target, Done done);
    bool isBusy() const { return m_running != nullptr; }
    // Something waits for the copies: their progress shows at once.
    void hurry();
    // The byte copy itself; FileCopy::replace unless a test holds it.
    void setCopyFile(CopyFile copyFile) { m_copyFile = std::move(copyFile); }

signals:
    // Every copy asked for is done or dropped and its step has run.
    void idle();

private:
    struct Job
    {
        QString source;
        QString showDir;
        Then then;
        // Set for a copy onto a name of its own.
        QString target;
        Done done;
    };
    struct Shared
    {
        std::atomic<qint64> done{0};
        std::atomic<qint64> total{0};
        std::atomic<bool> cancel{false};
    };
    struct Outcome
    {
        FileCopy::Result result;
        QString name;
        bool renamed = false;
    };

    static Outcome copyIntoShow(const QString &source, const QString &showDir, const CopyFile &copyFile,
                                const FileCopy::Progress &progress);
    static Outcome perform(const Job &job, const CopyFile &copyFile, const FileCopy::Progress &progress);
    void enqueue(Job job);
    void startNext();
    void showProgress();
    void finish();
    void listCopied(const Job &job, const Outcome &outcome);
    void tellFailure(const Job &job, const Outcome &outcome);
    void tellRenamed();

    DialogService &m_dialogs;
    CopyProgress &m_progress;
    QPointer<QWidget> m_window;
    CopyFile m_copyFile;
    QQueue<Job> m_waiting;
    std::unique_ptr<Job> m_running;
    std::shared_ptr<Shared> m_shared;
    QFutureWatcher<Outcome> m_watcher;
    QTimer m_progressTick;
    bool m_hurried = false;
    bool m_updatingProgress = false;
    bool m_finishWaits = false;
    QStringList m_renamed;
};
