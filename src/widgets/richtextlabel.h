#pragma once

#include <QColor>
#include <QWidget>

// A fixed caption set on its side, reading upwards, for narrow tall places
// beside lists ("Files", "Show"). The caption may use simple rich-text
// markup; it is drawn as large as the area allows, up to the widget's font size.
class RichTextLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int ForeColor READ foreColor WRITE setForeColor)

public:
    explicit RichTextLabel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // 24-bit colour, red in the low byte.
    int foreColor() const;
    void setForeColor(int colour);
    QColor foreColour() const { return m_foreColour; }
    void setForeColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_foreColour = Qt::white;
};
