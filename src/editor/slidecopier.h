#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QTimer>

#include "platform/filecopy.h"

#include <atomic>
#include <functional>
#include <memory>

class CopyProgress;
class DialogService;
class QWidget;

// Copies picked files into the show folder, one after the other, off the UI
// thread, so a movie of hundreds of megabytes never freezes the editor. Each
// copy goes through a temporary file beside the target and a rename, so a
// failed copy leaves no truncated slide; a file copied onto itself is left
// as it is. A copy that fails is told to the lecturer, naming the file and
// why. What comes after a copy runs on the UI thread when it is done,
// whether it succeeded or not, in the order the copies were asked for.
class SlideCopier : public QObject
{
    Q_OBJECT

public:
    using Then = std::function<void()>;

    SlideCopier(DialogService &dialogs, CopyProgress &progress, QWidget *window, QObject *parent = nullptr);
    ~SlideCopier() override;

    void copy(const QString &source, const QString &target, Then then);
    bool isBusy() const { return m_running != nullptr; }

signals:
    // Every copy asked for is done and its steps have run.
    void idle();

private:
    struct Job
    {
        QString source;
        QString target;
        Then then;
    };
    struct Shared
    {
        std::atomic<qint64> done{0};
        std::atomic<qint64> total{0};
        std::atomic<bool> cancel{false};
    };

    void startNext();
    void showProgress();
    void finish();
    void tellFailure(const Job &job, const FileCopy::Result &result);

    DialogService &m_dialogs;
    CopyProgress &m_progress;
    QPointer<QWidget> m_window;
    QQueue<Job> m_waiting;
    std::unique_ptr<Job> m_running;
    std::shared_ptr<Shared> m_shared;
    QFutureWatcher<FileCopy::Result> m_watcher;
    QTimer m_progressTick;
};
