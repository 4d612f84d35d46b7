#pragma once

#include <QPointer>
#include <QWidget>

class QScreen;
class VideoView;
class SharedState;

// The movie window: black, filling the screen, with the movie view in its
// middle once the movie's first frame is there. Space, a left click or the
// window system's close leaves the movie forward, backspace or a right
// click backward.
class MovieWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MovieWindow(SharedState &state, QWidget *parent = nullptr);
    ~MovieWindow() override;

    // Plays on the screen (none: the one it is on), the movie at its
    // designed size or at the largest size of the slides' proportion.
    void placeOn(QScreen *screen, bool fillScreen);

    // Stops the movie and closes its file.
    void stopMovie();

    // Shows the window and plays the movie.
    void playMovie(const QString &path, int effect);

signals:
    void leftForward();
    void leftBackward();
    // A movie opened from the editor was left; the editor takes over again.
    void previewLeft();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fillScreen();
    void centreView();
    void showView();
    void onMouseButton(int button);
    void leave(bool forward);

    SharedState &m_state;
    VideoView *m_view;
    QPointer<QScreen> m_screen;
};
