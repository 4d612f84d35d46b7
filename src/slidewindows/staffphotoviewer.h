#pragma once

#include <QWidget>

class QLabel;

// The staff photo viewer, "Staff1": a photograph at its natural size in the
// black picture box "Picture1", cut off at the box's edges. A click on the
// photograph closes the viewer.
class StaffPhotoViewer : public QWidget
{
    Q_OBJECT

public:
    explicit StaffPhotoViewer(QWidget *parent = nullptr);

    // Empties the picture box, then shows the photo; an unreadable photo
    // leaves it black.
    void showPhoto(const QString &path);
    QLabel &pictureBox() { return *m_pictureBox; }

signals:
    // Sent just before the viewer closes on a click.
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_pictureBox;
};
