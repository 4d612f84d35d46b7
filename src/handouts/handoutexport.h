#pragma once

#include "handouts/handoutlayout.h"
#include "handouts/handoutslide.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>

// Writes a handout PDF on a worker thread, reporting its progress and
// letting the lecturer cancel it. The file is written safely: it appears
// whole under its name when the writing succeeds, and a cancelled or failed
// export leaves whatever was there before untouched.
class HandoutExport : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Written, Cancelled, Failed };
    Q_ENUM(Outcome)

    explicit HandoutExport(QObject *parent = nullptr);
    // Cancels a running export and waits for it to stop.
    ~HandoutExport() override;

    // Starts writing the slides to the file; false, with nothing started,
    // while another export runs or for no slides at all.
    bool start(const QList<HandoutSlide> &slides, const HandoutLayout &layout, const QString &title,
               const QString &path);
    bool isRunning() const { return m_watcher.isRunning(); }
    void cancel();
    // Why the last export failed.
    QString problem() const { return m_problem; }

signals:
    // Slides placed out of all of them.
    void progressed(int placed, int total);
    void finished(HandoutExport::Outcome outcome);

private:
    struct Result
    {
        Outcome outcome;
        QString problem;
    };
    static Result writeFile(const QList<HandoutSlide> &slides, const HandoutLayout &layout, const QString &title,
                            const QString &path, const std::atomic<bool> &cancelled,
                            const std::function<void(int)> &placed);

    QFutureWatcher<Result> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QString m_problem;
};
