#pragma once

#include <QImage>
#include <QWidget>

class TextSlideFile;

// "TextSlideLabel": lies over the picture window while a text slide is on
// screen and shows the slide drawn as a title slide. The next slide change
// hides it.
class TextSlideView : public QWidget
{
    Q_OBJECT

public:
    explicit TextSlideView(QWidget *parent = nullptr);

    // Reads the text slide file (relative names from the show folder), draws
    // it and shows it. A missing file gives an empty caption on the plain
    // background.
    void showSlide(const QString &slideName, const QString &showDir);

    QString caption() const { return m_caption; }
    QImage picture() const { return m_picture; }

signals:
    void mouseButton(int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void redraw();

    QImage m_background;
    QImage m_texture;
    QString m_caption;
    QImage m_picture;
};
