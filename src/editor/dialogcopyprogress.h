#pragma once

#include "editor/copyprogress.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

// The progress of a slide copy in a progress window over the editor, shown
// only once the copy has taken longer than a moment.
class DialogCopyProgress : public CopyProgress
{
public:
    static constexpr int kShowAfterMs = 400;

    explicit DialogCopyProgress(QWidget *window);
    ~DialogCopyProgress() override;

    void begin(const QString &fileName) override;
    void update(qint64 done, qint64 total) override;
    bool wasCancelled() const override;
    void end() override;
    void showNow() override;

private:
    QPointer<QWidget> m_window;
    QPointer<QProgressDialog> m_dialog;
};
