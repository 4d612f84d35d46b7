#pragma once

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
    int foreColor() const { return m_foreColor; }
    void setForeColor(int colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    int m_foreColor = 0xffffff;
};
