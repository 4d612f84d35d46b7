#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// The picture window's view of picture slides: the picture scaled to fit
// with its aspect kept, centred on black. Takes the effect number and pace
// of the slide change; the picture appears at once and the transition is
// reported finished right away.
class SlidePictureView : public QWidget
{
    Q_OBJECT

public:
    // Decodes a picture to fit the given bounds; the default reads the file.
    using Decoder = std::function<QImage(const QString &path, const QSize &bounds)>;

    explicit SlidePictureView(QWidget *parent = nullptr);

    void setDecoder(Decoder decoder);

    void setEffect(int effect) { m_effect = effect; }
    int effect() const { return m_effect; }
    void setEffectSpeed(int speed) { m_effectSpeed = speed; }
    int effectSpeed() const { return m_effectSpeed; }

    // Loads and shows the file; "" empties the view. A file no loader reads
    // leaves the view empty.
    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }
    // The picture shown, at the size it was decoded.
    QImage picture() const { return m_picture; }

signals:
    void transitionFinished();
    // 1 for the left button, 2 for the right.
    void mouseButton(int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Decoder m_decoder;
    QString m_fileName;
    QImage m_picture;
    int m_effect = 0;
    int m_effectSpeed = 5;
};
