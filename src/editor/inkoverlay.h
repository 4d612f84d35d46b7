#pragma once

#include "show/inkstroke.h"

#include <QList>
#include <QWidget>

class ImageView;

// The drawing kept beside a slide, over its picture in one of the editor's
// views (a thumbnail of the strip, the preview), so the lecturer sees what
// the next lecture will show. It lets every mouse event through to the
// view beneath.
class InkOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit InkOverlay(ImageView &view);

    // Shows the drawing kept beside the file at slidePath; none for an
    // empty path or a slide without a readable one.
    void showKeptFor(const QString &slidePath);
    const QList<InkStroke> &strokes() const { return m_strokes; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ImageView &m_view;
    QList<InkStroke> m_strokes;
};
