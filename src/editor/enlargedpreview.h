#pragma once

#include <QWidget>

class ImageView;

// The enlarged preview: a black window without a frame that shows the
// editor's preview picture at its natural size (a picture larger than the
// screen scaled down to fit it), centred on the screen. Space, Escape, a
// left click on the picture or the window manager closes it and hands back
// to the editor; the window deletes itself as it closes.
class EnlargedPreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr char WindowName[] = "Form5";
    static constexpr char ViewName[] = "FXImage1";

    explicit EnlargedPreview(QWidget *parent = nullptr);

    // Sizes the window to the picture, centres and shows it.
    void showPicture(const QImage &picture);

signals:
    // The lecturer closed the window: the editor comes back.
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void onMouseButton(int button);

    ImageView *m_view;
    bool m_closed = false;
};
