#pragma once

#include "pictures/decodekey.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class InkLayer;
class LectureRecorder;
class Presentation;
class QLabel;
class BoardButtons;
class QPushButton;
class QScrollArea;
class QScreen;
class SharedState;
class TextSlideStage;
class VoiceMark;
class VoiceRecorder;

// The presenter view on the lecturer's own screen, "Presenter": the slide
// on screen and the one to come as pictures, the speaker notes of the one
// to come under it, the slide's number, the
// seconds of the lecture hour left and those allotted per slide (the
// toolbar's figures, kept up with it), the time of day, and the slide's four
// sound attachments. It is a view over the presentation it is handed: its
// keys, mouse buttons and buttons drive that one presentation.
class Presenter : public QWidget
{
    Q_OBJECT

public:
    Presenter(Presentation &presentation, SharedState &state, QWidget *parent = nullptr);
    ~Presenter() override;

    // Fills the screen.
    void showOn(QScreen *screen);
    // Shows it as an ordinary window with its frame, the first time at two
    // thirds of the screen in its middle; the lecturer moves and sizes it.
    void showInWindowOn(QScreen *screen);
    // Shows the lecture's pace as the recorder keeps it: the seconds saved
    // (green) or overspent (red) against the allotments so far.
    void showPaceOf(LectureRecorder *recorder);
    // Shows the mark of the lecturer's voice being recorded, with its input
    // level, while the recorder records.
    void showVoiceOf(VoiceRecorder &recorder);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct SlidePicture
    {
        QLabel *label = nullptr;
        quint64 ticket = 0;
        QImage image;
    };

    QLabel *addLabel(const char *name, int pointSize);
    void buildParts();
    void refreshSlides();
    void refreshNotes(int nextIndex);
    void refreshTiming();
    void refreshAttachments();
    void showSlide(SlidePicture &picture, int index);
    static void setPicture(SlidePicture &picture, const QImage &image);
    static void fitPicture(SlidePicture &picture);
    // Where the current slide's picture lies on its label.
    QRectF currentPictureArea() const;
    void takeDecoded(quint64 ticket, const DecodeKey &key, const QImage &image);

    Presentation &m_presentation;
    SharedState &m_state;
    SlidePicture m_current;
    SlidePicture m_next;
    QLabel *m_nextNotes = nullptr;
    QScrollArea *m_notesScroll = nullptr;
    // The lecturer draws and points on the current slide's picture; the
    // projector shows it.
    InkLayer *m_ink = nullptr;
    QLabel *m_slideNumber = nullptr;
    QLabel *m_secondsLeft = nullptr;
    QLabel *m_allotment = nullptr;
    QLabel *m_timeOfDay = nullptr;
    QLabel *m_pace = nullptr;
    VoiceMark *m_voiceMark = nullptr;
    QPointer<LectureRecorder> m_recorder;
    std::array<QPushButton *, 4> m_attachments{};
    BoardButtons *m_board = nullptr;
    // Text slides are rendered on a label of the slide's size that is never
    // shown.
    std::unique_ptr<TextSlideStage> m_textSlides;
};
