#pragma once

#include "platform/dialogservice.h"
#include "platform/processlauncher.h"
#include "platform/startedprocess.h"

#include <memory>

// Dialogs that answer nothing and programs that never start, for the
// benchmarks that drive the real windows without anyone at the screen.
class SilentDialogs : public DialogService
{
public:
    void message(QWidget *, const QString &, const QString &, Icon) override {}
    bool question(QWidget *, const QString &, const QString &, Icon, bool) override { return false; }
    std::optional<QString> inputText(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

class NoPrograms : public ProcessLauncher
{
public:
    bool startDetached(const QString &, const QStringList &) override { return false; }
    std::unique_ptr<StartedProcess> start(const QString &, const QStringList &) override { return nullptr; }
};
