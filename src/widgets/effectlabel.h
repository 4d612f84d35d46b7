#pragma once

#include "widgets/effectlabellook.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

class QVariantAnimation;
class TransitionRenderer;

// A title label that draws its caption in large lettering, flat or in 3-D,
// filled with a colour or a texture, over a shaded background, a captured
// backdrop or a picture. It animates its caption in passes: the caption
// comes in through the transition effect numbered by Effect (45, a fade, at
// first; 0 for none), holds, and leaves the same way.
//
//   Caption, member 35 ForeColor (24-bit colour, red in the low byte)
//   member 1   AutoAnimate  while true and shown, the label reveals itself
//                           again and again, raising animationPass() after
//                           each pass; turning it off ends the run
//   startAnimation()        the extender method: runs Passes passes of the
//                           caption, raising animationPass() between passes
//                           and animationFinished() after the last one
//
// The members set by name:
//   FontName, FontSize (points at a 240-pixel-high label; the lettering
//   grows with taller labels)
//   Alignment       0 top left, 1 top centre, 2 top right, 3 middle left,
//                   4 middle right, 5 bottom centre, 6 centred
//   BackStyle       0 the captured backdrop (shaded background without one),
//                   1 flat BackColor, 2 vertical shading, 3 spotlight shading
//   Picture         a picture: shown per BackFill when PictureVisible, and the
//                   texture of the letters when ForeStyle is 4
//   Capture         3 takes the label's present look as its backdrop,
//                   4 takes it into Picture, 0 drops the backdrop
//   BackFill        how Picture and the backdrop fill the label: 0 centred,
//                   1 stretched, 2 tiled, 3 fitted with aspect kept
//   PictureVisible  whether Picture is drawn behind the caption
//   Font3D          0 flat, 1 raised, 2 raised deep, 3 inset, 4 inset deep,
//                   5 drop shadow, 6 chiselled bevel, 7 deep extruded block
//   ForeStyle       0 flat ForeColor, 1 metallic shading of ForeColor,
//                   4 letters filled with Picture
//   Transparent     the background is left out, whatever lies below shows
//   Visible
class EffectLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(bool AutoAnimate READ autoAnimate WRITE setAutoAnimate)
    Q_PROPERTY(int Effect READ effect WRITE setEffect)
    Q_PROPERTY(int Passes READ passes WRITE setPasses)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(int Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(int BackStyle READ backStyle WRITE setBackStyle)
    Q_PROPERTY(QImage Picture READ picture WRITE setPicture)
    Q_PROPERTY(int Capture READ capture WRITE setCapture)
    Q_PROPERTY(int BackFill READ backFill WRITE setBackFill)
    Q_PROPERTY(bool PictureVisible READ pictureVisible WRITE setPictureVisible)
    Q_PROPERTY(int Font3D READ font3D WRITE setFont3D)
    Q_PROPERTY(int ForeStyle READ foreStyle WRITE setForeStyle)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool Visible READ isVisible WRITE setVisible)

public:
    explicit EffectLabel(QWidget *parent = nullptr);
    ~EffectLabel() override;

    QString caption() const { return m_look.caption; }
    void setCaption(const QString &caption);
    // ForeColor and BackColor as the windows give them: 24-bit colours,
    // red in the low byte.
    int foreColor() const;
    void setForeColor(int colour);
    int backColor() const;
    void setBackColor(int colour);
    QColor foreColour() const { return m_look.foreColour; }
    void setForeColour(const QColor &colour) { m_look.foreColour = colour; changed(); }
    QColor backColour() const { return m_look.backColour; }
    void setBackColour(const QColor &colour) { m_look.backColour = colour; changed(); }
    bool autoAnimate() const { return m_autoAnimate; }
    void setAutoAnimate(bool on);
    int effect() const { return m_effect; }
    void setEffect(int effect) { m_effect = effect; }
    int passes() const { return m_passes; }
    void setPasses(int passes) { m_passes = qMax(1, passes); }
    QString fontName() const { return m_look.fontName; }
    void setFontName(const QString &name);
    double fontSize() const { return m_look.fontSize; }
    void setFontSize(double points);
    int alignment() const { return m_look.alignment; }
    void setAlignment(int alignment);
    int backStyle() const { return m_look.backStyle; }
    void setBackStyle(int style);
    QImage picture() const { return m_look.picture; }
    void setPicture(const QImage &picture);
    int capture() const { return m_capture; }
    void setCapture(int capture);
    int backFill() const { return m_look.backFill; }
    void setBackFill(int fill);
    bool pictureVisible() const { return m_look.pictureVisible; }
    void setPictureVisible(bool visible);
    int font3D() const { return m_look.font3D; }
    void setFont3D(int style);
    int foreStyle() const { return m_look.foreStyle; }
    void setForeStyle(int style);
    bool transparent() const { return m_look.transparent; }
    void setTransparent(bool transparent);

    // The extender method.
    void startAnimation();
    bool isAnimating() const { return m_running != Run::None; }
    // Length of one pass in milliseconds.
    void setPassDuration(int milliseconds);

    // The label's look as it stands, without any animation.
    QImage renderLook() const;

signals:
    void animationPass();
    void animationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class Run { None, Auto, Passes };

    void startRun(Run run);
    void startPass();
    void passEnded();
    void endRun();
    void changed();

    enum class Phase { Enter, Leave };
    QImage animatedFrame(qreal progress) const;
    QImage transitionFrame(Phase phase, qreal progress) const;

    EffectLabelLook m_look;
    bool m_autoAnimate = false;
    int m_effect = 45;
    int m_passes = 12;
    int m_capture = 0;

    QVariantAnimation *m_pass;
    Run m_running = Run::None;
    int m_passesLeft = 0;
    mutable std::unique_ptr<TransitionRenderer> m_renderer;
    mutable Phase m_rendererPhase = Phase::Enter;
};
