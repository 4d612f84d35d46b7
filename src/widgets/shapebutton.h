#pragma once

#include <QPainterPath>
#include <QWidget>

// A shaped push button: a face in one of a few outlines that casts a drop
// shadow down and to the right. The host presses it by shrinking the shadow
// offsets, which moves the face down-right onto its shadow.
//
//   member 1   Redraw        while false, changes are collected and not drawn
//   member 2   HoverColor    colour of the rim, as an index 0..15 of the
//                            sixteen-colour palette (0 black)
//   member 5   Shape         0 rectangle, 1 rounded rectangle, 2 ellipse,
//                            3 diamond, 4 octagon, 5 circle
//   member 9   ButtonState   1 down, 2 up
//   member 29  FaceColor     colour of the face, palette index 0..15
//   member 50  PointerOver   true while the pointer is over the face (read only)
//   member 78  ShadowOffsetX how far the shadow reaches right of the face (px)
//   member 79  ShadowOffsetY how far the shadow reaches below the face (px)
//
// Mouse events carry the button's element index (-1 for a lone button). The
// pointer leaving the button raises one more mouseMove, so a host that
// follows PointerOver sees it turn false.
class ShapeButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Redraw READ redraw WRITE setRedraw)
    Q_PROPERTY(int HoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(int Shape READ shape WRITE setShape)
    Q_PROPERTY(int ButtonState READ buttonState WRITE setButtonState)
    Q_PROPERTY(int FaceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(bool PointerOver READ pointerOver)
    Q_PROPERTY(int ShadowOffsetX READ shadowOffsetX WRITE setShadowOffsetX)
    Q_PROPERTY(int ShadowOffsetY READ shadowOffsetY WRITE setShadowOffsetY)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Index READ index WRITE setIndex)

public:
    enum Shapes { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2, Diamond = 3, Octagon = 4, Circle = 5 };
    enum States { Down = 1, Up = 2 };

    explicit ShapeButton(QWidget *parent = nullptr, int index = -1);

    bool redraw() const { return m_redraw; }
    void setRedraw(bool redraw);
    int hoverColor() const { return m_hoverColor; }
    void setHoverColor(int index) { m_hoverColor = index; changed(); }
    int shape() const { return m_shape; }
    void setShape(int shape) { m_shape = shape; changed(); }
    int buttonState() const { return m_buttonState; }
    void setButtonState(int state) { m_buttonState = state; changed(); }
    int faceColor() const { return m_faceColor; }
    void setFaceColor(int index) { m_faceColor = index; changed(); }
    bool pointerOver() const { return m_pointerOver; }
    int shadowOffsetX() const { return m_shadowOffsetX; }
    void setShadowOffsetX(int offset) { m_shadowOffsetX = offset; changed(); }
    int shadowOffsetY() const { return m_shadowOffsetY; }
    void setShadowOffsetY(int offset) { m_shadowOffsetY = offset; changed(); }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; changed(); }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Where the face lies, in the button's coordinates, for its current offsets.
    QRect faceRect() const;

signals:
    void mouseDown(int index, int button);
    void mouseMove(int index);
    void mouseUp(int index, int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void changed();
    void followPointer(const QPointF &position);
    QPainterPath outline(const QRectF &area) const;

    bool m_redraw = true;
    int m_hoverColor = 0;
    int m_shape = Circle;
    int m_buttonState = Up;
    int m_faceColor = 7;
    bool m_pointerOver = false;
    int m_shadowOffsetX = 4;
    int m_shadowOffsetY = 4;
    QString m_caption;
    int m_index;
};
