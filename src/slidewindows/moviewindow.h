#pragma once

#include <QPointer>
#include <QWidget>

class QScreen;
class VideoView;
class SharedState;

// The movie window: black, filling the screen, with the movie view in its
// middle once the movie's first frame is there. The keys that move on
// (space, page down ...), a left click or the window system's close leave
// the movie forward, those that go back (backspace, page up ...) or a
// right click backward; the other keys of the presentation are passed on.
// Given to the slides' own window as a part of it, it plays there instead.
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
    // Any other key of the presentation's key map.
    void keyTyped(int key, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Shows the window over its screen.
    void fillScreen();
    void centreView();
    void showView();
    void onMouseButton(int button);
    void leave(bool forward);

    SharedState &m_state;
    VideoView *m_view;
    QPointer<QScreen> m_screen;
};
