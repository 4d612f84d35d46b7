#pragma once

#include <QAbstractButton>
#include <QImage>

// A push button drawn as a raised 3-D block that sinks while it is held.
// It may carry a picture, a caption, or both (picture above the caption).
// Buttons that belong to an array carry their element index and hand it on
// with their events; a lone button has index -1.
class BevelButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QImage Picture READ picture WRITE setPicture)
    Q_PROPERTY(int Index READ index WRITE setIndex)

public:
    explicit BevelButton(QWidget *parent = nullptr, int index = -1);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // The room a picture gets on a button without a caption: everything
    // inside the bevel, so that a picture drawn at this size shows unscaled.
    QSize pictureRoom() const;

    QSize sizeHint() const override;

signals:
    void Click(int index);
    // The focus moved from this button to another control of its window.
    void LostFocus(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void drawBevel(QPainter &painter, const QRect &area, bool sunken) const;
    void drawFace(QPainter &painter, const QRect &area) const;
    QRect faceArea() const;

    QImage m_picture;
    int m_index;
};
