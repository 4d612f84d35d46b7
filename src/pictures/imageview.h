#pragma once

#include "pictures/pendingpicture.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

class DecodeService;
class QPainter;
class RevealMap;
class TransitionClock;
class TransitionRenderer;

// Shows one picture scaled to fit, aspect kept, centred on the view's
// background, and moves to the next picture with a numbered transition.
//
// Assigning FileName decodes the file at the size the view shows, through
// the decode service (on its worker threads), then runs the transition of the Effect and EffectSpeed in
// force at the assignment. Every state change and every signal happens on
// the UI thread: transitionFinished comes once per assignment that settles,
// also for effect 0 and for a file no loader reads (the view is then
// empty), never inside the setter itself. A new assignment while a
// transition runs completes that one at once and supersedes it (it reports
// nothing). Readers that need pixels (Picture, printing) wait for a pending
// decode, so they always see the assigned picture.
class ImageView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ fileName WRITE setFileName)
    Q_PROPERTY(int Effect READ effect WRITE setEffect)
    Q_PROPERTY(int EffectSpeed READ effectSpeed WRITE setEffectSpeed)
    Q_PROPERTY(QImage Picture READ picture WRITE setPicture)
    Q_PROPERTY(int HighlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(int LoadMode READ loadMode WRITE setLoadMode)
    Q_PROPERTY(bool LoadModeEnabled READ loadModeEnabled WRITE setLoadModeEnabled)
    Q_PROPERTY(bool ChangeArmed READ changeArmed WRITE setChangeArmed)
    Q_PROPERTY(bool ChangeActive READ changeActive WRITE setChangeActive)
    Q_PROPERTY(int PictureWidth READ pictureWidth)
    Q_PROPERTY(int PictureHeight READ pictureHeight)
    Q_PROPERTY(int PrintLeft READ printLeft WRITE setPrintLeft)
    Q_PROPERTY(int PrintTop READ printTop WRITE setPrintTop)
    Q_PROPERTY(int PrintWidth READ printWidth WRITE setPrintWidth)
    Q_PROPERTY(int PrintHeight READ printHeight WRITE setPrintHeight)

public:
    // How the next files are read: by their names, or as Targa pictures
    // whatever their names.
    enum class PictureKind { Ordinary, Targa };
    Q_ENUM(PictureKind)

    // The LoadMode that, while LoadModeEnabled is set, reads the next files
    // as Targa pictures: the numbers the windows set for PictureKind::Targa.
    static constexpr int kTargaLoadMode = 2;
    // No frame is drawn while HighlightColor holds this.
    static constexpr int kNoHighlight = -1;

    explicit ImageView(QWidget *parent = nullptr);
    ~ImageView() override;

    // Decodes through this service from now on, shared with whatever decodes
    // ahead for the view; it must outlive the view. Without one the view
    // keeps a service of its own.
    void setDecodeService(DecodeService &service) { m_pending.setDecodeService(service); }

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &path);

    int effect() const { return m_effect; }
    void setEffect(int number) { m_effect = number; }
    int effectSpeed() const { return m_effectSpeed; }
    void setEffectSpeed(int speed) { m_effectSpeed = speed; }

    // The shown picture at its natural size (decoded in full on first read
    // when the view holds a smaller decode); null while the view is empty.
    QImage picture();
    // Shows the picture with the current effect; FileName stays as it is.
    void setPicture(const QImage &picture);
    // Shows a picture already decoded from the file at the path (at any
    // size, typically the size the view shows) as assigning FileName to the
    // path would, without decoding it again: FileName reads the path,
    // PictureWidth and PictureHeight give the file's natural size, and the
    // transition and transitionFinished follow the same rules. A null
    // picture stands for a file no loader reads.
    void showDecoded(const QString &path, const QImage &decoded);
    // Readies the view for a file of the kind: refreshes around emptying
    // the view, so no part of the old picture is left behind, and reads the
    // next files as the kind says.
    void prepareFor(PictureKind kind);
    // Readies the view for the file as prepareFor does and assigns it.
    void prepareForFile(const QString &path, PictureKind kind);
    // Another slide (a text slide, a movie) took the view's place on
    // screen: the frame painted last is no longer what the audience sees,
    // so the next picture arrives from the emptied view, not from it. A
    // transition still running completes at once, and a picture still
    // decoding settles without one when it comes; neither reports.
    void forgetFrameOnScreen();

    // The frame drawn around the view; an invalid colour draws none.
    QColor highlight() const { return m_highlight; }
    void setHighlight(const QColor &colour);
    // The same as a 24-bit colour, red in the low byte (255 red, 12632256
    // silver), or kNoHighlight.
    int highlightColor() const;
    void setHighlightColor(int color);

    PictureKind pictureKind() const
    {
        return m_loadModeEnabled && m_loadMode == kTargaLoadMode ? PictureKind::Targa : PictureKind::Ordinary;
    }
    void setPictureKind(PictureKind kind)
    {
        m_loadMode = kind == PictureKind::Targa ? kTargaLoadMode : 0;
        m_loadModeEnabled = kind == PictureKind::Targa;
    }
    // The pair of numbers PictureKind travels as.
    int loadMode() const { return m_loadMode; }
    void setLoadMode(int mode) { m_loadMode = mode; }
    bool loadModeEnabled() const { return m_loadModeEnabled; }
    void setLoadModeEnabled(bool enabled) { m_loadModeEnabled = enabled; }

    // Two switches the windows set around a slide change; both are cleared
    // when a transition finishes.
    bool changeArmed() const { return m_changeArmed; }
    void setChangeArmed(bool armed) { m_changeArmed = armed; }
    bool changeActive() const { return m_changeActive; }
    void setChangeActive(bool active) { m_changeActive = active; }

    // The natural size of the assigned picture in pixels; 0 when empty.
    int pictureWidth() const { return std::max(0, m_naturalSize.width()); }
    int pictureHeight() const { return std::max(0, m_naturalSize.height()); }

    // Where printOn places the picture on the page, in twips.
    int printLeft() const { return m_printArea.x(); }
    void setPrintLeft(int twips) { m_printArea.moveLeft(twips); }
    int printTop() const { return m_printArea.y(); }
    void setPrintTop(int twips) { m_printArea.moveTop(twips); }
    int printWidth() const { return m_printArea.width(); }
    void setPrintWidth(int twips) { m_printArea.setWidth(twips); }
    int printHeight() const { return m_printArea.height(); }
    void setPrintHeight(int twips) { m_printArea.setHeight(twips); }
    // Draws the picture onto the painter's device (a printer's page) in the
    // print area, aspect kept, shrunk to the page when the area leaves it.
    void printOn(QPainter *painter);
    // Where printOn puts the picture on a page of the device; empty without
    // a picture.
    QRectF printTarget(const QPaintDevice &device);

    // Paces transitions by this clock from now on (tests step it by hand);
    // nullptr goes back to the steady clock. The clock must outlive its use.
    void setClock(TransitionClock *clock);
    bool isTransitionRunning() const { return m_renderer != nullptr; }
    bool isLoading() const { return m_pending.isPending(); }

public slots:
    // Redraws now.
    void refresh();
    // Renders the frame for the clock's time; the frame timer calls it at
    // the display's refresh rate while a transition runs.
    void advanceFrame();

signals:
    void transitionFinished();
    void pointerEntered();
    void pointerLeft();
    void clicked();
    void doubleClicked();
    // The button as MouseButtonNumber gives it: 1 left, 2 right, 4 middle.
    void mouseButton(int button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void takeFileName(const QString &path);
    QSize frameSize() const;
    QSize decodeSize() const;
    void startLoad(bool quiet);
    void applyLoaded(const QImage &decoded, std::shared_ptr<const RevealMap> revealMap);
    void beginShowing(const QImage &decoded, int effect, int speed,
                      std::shared_ptr<const RevealMap> revealMap = {});
    QImage composeFrame(const QImage &picture) const;
    QImage frameOnScreen() const;
    void completeTransition();
    void settle(const QImage &frame);
    void announceFinished();
    void reportFinished();

    QString m_fileName;
    int m_effect = 0;
    int m_effectSpeed = 5;
    QColor m_highlight;
    int m_loadMode = 0;
    bool m_loadModeEnabled = false;
    bool m_changeArmed = false;
    bool m_changeActive = false;
    QRect m_printArea;

    // What the view shows: the decode (possibly smaller than natural), the
    // full picture once known, and the composed frame of the settled state.
    QImage m_shown;
    QImage m_full;
    QSize m_naturalSize;
    QImage m_settledFrame;
    bool m_loadedAsTarga = false;
    QImage m_lastPainted;

    // Effect and pace captured when the pending file was assigned.
    int m_pendingEffect = 0;
    int m_pendingSpeed = 5;
    bool m_pendingQuiet = false;
    bool m_pendingAsTarga = false;
    QSize m_pendingSize;
    PendingPicture m_pending;

    std::unique_ptr<TransitionRenderer> m_renderer;
    TransitionClock *m_clock;
    qint64 m_transitionStart = 0;
    int m_transitionMs = 0;
    QTimer m_frameTimer;
    bool m_leftPressed = false;
};
