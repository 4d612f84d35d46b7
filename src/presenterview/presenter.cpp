/*
 * Builds the lecturer's screen over one presentation: the current and coming slide as pictures,
 * the coming slide's notes, timing figures, four sound buttons, a phone remote button, the board
 * buttons and an ink layer over the current picture. The presentation's signals drive the
 * refreshes: a slide change refreshes everything, each tick the timing, a stop hides the window.
 * Picture slides arrive later: showSlide holds the decoder's ticket, takeDecoded matches it back,
 * and the destructor drops any still held.
 */
#include "presenterview/presenter.h"

#include "media/voicerecorder.h"
#include "pictures/decodeservice.h"
#include "pictures/pictureloader.h"
#include "platform/caseblindlookup.h"
#include "platform/programfolder.h"
#include "platform/screenplacement.h"
#include "platform/timeofday.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"
#include "presentation/lecturerecorder.h"
#include "presentation/presentation.h"
#include "presenterview/boardbuttons.h"
#include "presenterview/presenternames.h"
#include "show/showlist.h"
#include "show/slidekind.h"
#include "show/speakernotes.h"
#include "slidetools/inklayer.h"
#include "slidetools/slideink.h"
#include "slidewindows/slidearea.h"
#include "slidewindows/textslidestage.h"
#include "slidewindows/windowlook.h"
#include "state/sharedstate.h"
#include "widgets/mousebuttonnumber.h"
#include "widgets/voicemark.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTime>

#include <cmath>

namespace {

// The pictures are decoded to fit the slide's designed size; the labels
// scale them to the room they have.
const QSize PreviewBounds = Twips::toPixels(SlideArea::DesignedWidthTwips, SlideArea::DesignedHeightTwips);

// Movie slides are previewed by the still picture at this path in the program's folder, not by a
// frame of the movie.
QString moviePlaceholderPath()
{
    return ProgramFolder::path() + QStringLiteral("AviMovieFIle.bmp");
}

QString paceText(double seconds)
{
    // Only the sign picks the word; the size is rounded to whole seconds, so 12.6 reads "13 s
    // ahead", -0.4 reads "0 s behind" and exactly 0 reads "0 s ahead".
    const long whole = std::lround(std::abs(seconds));
    return seconds >= 0 ? QStringLiteral("%1 s ahead").arg(whole) : QStringLiteral("%1 s behind").arg(whole);
}

} // namespace

Presenter::Presenter(Presentation &presentation, SharedState &state, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_presentation(presentation)
    , m_state(state)
    , m_textSlides(std::make_unique<TextSlideStage>(PreviewBounds))
{
    setObjectName(PresenterNames::Window);
    setWindowTitle(QStringLiteral("Presenter"));
    WindowLook::setBackground(*this, Qt::black);
    // Strong focus lets the window take the keys, which keyPressEvent hands to the presentation;
    // focusNextPrevChild returning false lets Tab reach it too instead of moving the focus.
    setFocusPolicy(Qt::StrongFocus);
    buildParts();
    // A slide change touches every part: both pictures and the notes, the per-slide figures, which
    // attachments exist for the new slide, and whether a jump can be gone back.
    connect(&m_presentation, &Presentation::slidesChanged, this, [this] {
        refreshSlides();
        refreshTiming();
        refreshAttachments();
        m_board->refresh();
    });
    connect(&m_presentation, &Presentation::ticked, this, &Presenter::refreshTiming);
    connect(&m_presentation, &Presentation::stopped, this, &Presenter::hide);
    connect(&m_presentation.decoder(), &DecodeService::decoded, this, &Presenter::takeDecoded);
}

Presenter::~Presenter()
{
    for (SlidePicture *picture : {&m_current, &m_next})
        m_presentation.decoder().drop(picture->ticket);
}

QLabel *Presenter::addLabel(const char *name, int pointSize)
{
    auto *label = new QLabel(this);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

void Presenter::buildParts()
{
    auto *grid = new QGridLayout(this);
    m_current.label = addLabel(PresenterNames::CurrentSlide, 12);
    m_next.label = addLabel(PresenterNames::NextSlide, 12);
    for (QLabel *slide : {m_current.label, m_next.label}) {
        slide->setAlignment(Qt::AlignCenter);
        slide->setMinimumSize(160, 120);
        // With the Ignored policy the layout sizes the slide labels without regard to their
        // pixmaps, so fitting a picture to a label's size never makes that label grow.
        slide->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    // The lecturer reads what to say next while this slide is still up.
    m_nextNotes = addLabel(PresenterNames::NextNotes, 16);
    m_nextNotes->setTextFormat(Qt::PlainText);
    m_nextNotes->setWordWrap(true);
    m_nextNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Notes longer than their room scroll (the wheel, the bar) rather than
    // lose their end; the keys stay with the slides.
    m_notesScroll = new QScrollArea(this);
    m_notesScroll->setWidget(m_nextNotes);
    m_notesScroll->setWidgetResizable(true);
    m_nextNotes->setAutoFillBackground(false);
    m_notesScroll->viewport()->setAutoFillBackground(false);
    m_notesScroll->setFrameShape(QFrame::NoFrame);
    m_notesScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notesScroll->setFocusPolicy(Qt::NoFocus);
    m_notesScroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_slideNumber = addLabel(PresenterNames::SlideNumber, 20);
    m_secondsLeft = addLabel(PresenterNames::SecondsLeft, 20);
    m_allotment = addLabel(PresenterNames::Allotment, 20);
    m_timeOfDay = addLabel(PresenterNames::TimeOfDay, 20);
    m_pace = addLabel(PresenterNames::Pace, 20);
    m_pace->hide();
    m_voiceMark = new VoiceMark(this);
    m_voiceMark->hide();

    auto *figures = new QVBoxLayout;
    for (QLabel *figure : {m_slideNumber, m_secondsLeft, m_allotment, m_pace, m_timeOfDay})
        figures->addWidget(figure);
    figures->addWidget(m_voiceMark, 0, Qt::AlignLeft);
    auto *sounds = new QHBoxLayout;
    const char *colours[] = {"white", "blue", "red", "yellow"};
    // Button i, from 0 to 3, asks the presentation for attachment i + 1; refreshAttachments
    // disables those whose file is absent.
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(QString::number(i + 1), this);
        button->setObjectName(PresenterNames::AudioButtonPrefix + QString::number(i + 1));
        button->setToolTip(QStringLiteral("Audio %1 (%2)").arg(i + 1).arg(QLatin1String(colours[i])));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(64, 48);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; }"
                                             "QPushButton:disabled { background: #303030; color: #606060; }")
                                  .arg(QLatin1String(colours[i])));
        connect(button, &QPushButton::clicked, this, [this, i] { m_presentation.requestAttachment(i + 1); });
        sounds->addWidget(button);
        m_attachments[std::size_t(i)] = button;
    }
    figures->addLayout(sounds);
    // The phone remote's code shows here, over the lecturer's screen.
    auto *remote = new QPushButton(QStringLiteral("Phone Remote"), this);
    remote->setObjectName(PresenterNames::PhoneRemote);
    remote->setFocusPolicy(Qt::NoFocus);
    remote->setMinimumHeight(48);
    connect(remote, &QPushButton::clicked, &m_presentation, &Presentation::requestRemote);
    figures->addWidget(remote);
    figures->addStretch();

    // The current slide fills rows 0 to 2 of the left column, beside the next slide, the notes and
    // the figures stacked on the right; the board buttons take row 3 under it.
    grid->addWidget(m_current.label, 0, 0, 3, 1);
    grid->addWidget(m_next.label, 0, 1);
    grid->addWidget(m_notesScroll, 1, 1);
    grid->addLayout(figures, 2, 1);
    // The board's buttons under the slide the lecturer draws on.
    m_board = new BoardButtons(m_presentation, this);
    grid->addWidget(m_board, 3, 0);
    // Of the spare room, row 0 gets twice what row 1 gets, and the left column three fifths of the
    // width.
    grid->setRowStretch(0, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    // The layer is handed the slide number and the picture's area as functions, so it reads them
    // afresh after each slide change or resize rather than keeping their values from now.
    m_ink = new InkLayer(
        m_presentation.ink(), [this] { return m_state.CurrentSlide; }, [this] { return currentPictureArea(); },
        m_current.label);
    m_ink->watch(m_current.label);
}

QRectF Presenter::currentPictureArea() const
{
    const QLabel *label = m_current.label;
    const QPixmap shown = label->pixmap();
    // An empty rectangle means no picture is shown. The pixmap's size is turned into logical units
    // and centred on the label: an 800 by 600 pixmap at ratio 2 on a 1000 by 500 label covers 400
    // by 300 from (300, 100).
    if (shown.isNull())
        return QRectF();
    QRectF area(QPointF(), QSizeF(shown.size()) / shown.devicePixelRatio());
    area.moveCenter(QRectF(label->rect()).center());
    return area;
}

void Presenter::showOn(QScreen *screen)
{
    WindowSystem::cover(*this, screen, WindowSystem::Showing::Plain);
}

void Presenter::showInWindowOn(QScreen *screen)
{
    // Only the first call, while the window is still frameless, gives it a frame, a title, two
    // thirds of the available size (1920 by 1050 gives 1280 by 700) and the screen's centre; later
    // calls leave it where the lecturer put it.
    if (windowFlags() & Qt::FramelessWindowHint) {
        // Changing the flags hides the window, which is why show follows in every case.
        setWindowFlags(Qt::Window);
        setWindowTitle(QStringLiteral("Presenter View"));
        if (screen)
            resize(screen->availableSize() * 2 / 3);
        ScreenPlacement::centreOn(*this, screen);
    }
    show();
}

void Presenter::showPaceOf(LectureRecorder *recorder)
{
    m_recorder = recorder;
    m_pace->setVisible(recorder);
    refreshTiming();
}

void Presenter::showVoiceOf(VoiceRecorder &recorder)
{
    // The mark starts from the recorder's present state and then follows its signals; a level
    // report shows it again even after a stop hid it, and the connections end with the mark.
    m_voiceMark->setPaused(recorder.isPaused());
    m_voiceMark->setVisible(recorder.isRecording());
    connect(&recorder, &VoiceRecorder::levelChanged, m_voiceMark, [this](float level, double seconds) {
        m_voiceMark->setLevel(level, seconds);
        m_voiceMark->show();
    });
    connect(&recorder, &VoiceRecorder::pausedChanged, m_voiceMark, &VoiceMark::setPaused);
    connect(&recorder, &VoiceRecorder::stopped, m_voiceMark, &QWidget::hide);
}

void Presenter::refreshSlides()
{
    const int count = m_state.SlideCount;
    // An empty show has no slide on screen to number.
    const int shown = count > 0 ? qMax(0, int(m_state.CurrentSlide)) + 1 : 0;
    m_slideNumber->setText(QStringLiteral("Slide %1 of %2").arg(shown).arg(count));
    showSlide(m_current, count > 0 ? m_state.CurrentSlide : -1);
    showSlide(m_next, m_presentation.comingSlide());
    refreshNotes(m_presentation.comingSlide());
    m_ink->refresh();
}

void Presenter::refreshNotes(int nextIndex)
{
    // With no slide to come, or an index past the names, the name is empty; the notes are read for
    // it all the same.
    const QString name = nextIndex >= 0 ? m_state.SlideNames.value(nextIndex) : QString();
    m_nextNotes->setText(SpeakerNotes::read(m_state.ShowDir, name));
    m_notesScroll->verticalScrollBar()->setValue(0);
}

void Presenter::refreshTiming()
{
    // Floored to whole seconds: 59.7 seconds left reads "59 s of the hour left".
    const float secondsLeft = TimeOfDay::secondsUntil(m_state.LectureEnd, TimeOfDay::now());
    m_secondsLeft->setText(QStringLiteral("%1 s of the hour left").arg(std::floor(secondsLeft)));
    m_allotment->setText(QStringLiteral("%1 s per slide").arg(m_presentation.slideAllotment()));
    m_timeOfDay->setText(QTime::fromMSecsSinceStartOfDay(int(TimeOfDay::now() * 1000)).toString(
        QStringLiteral("HH:mm:ss")));
    if (!m_recorder)
        return;
    const double pace = m_recorder->pace();
    m_pace->setText(paceText(pace));
    m_pace->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                              .arg(QLatin1String(pace >= 0 ? "#40d040" : "#ff4040")));
}

void Presenter::refreshAttachments()
{
    // The buttons play what the toolbar's play: the attachments of the last
    // picture slide put on screen.
    for (int i = 0; i < 4; ++i) {
        const QString attachment = AttachmentName(m_state.CurrentSlidePath, i + 1);
        // A button is on only when a slide path is known and the lookup finds the attachment, so
        // before any picture slide all four stay disabled.
        const bool present =
            !m_state.CurrentSlidePath.isEmpty() && !CaseBlindLookup::find(QString(), attachment).isEmpty();
        m_attachments[std::size_t(i)]->setEnabled(present);
    }
}

void Presenter::showSlide(SlidePicture &picture, int index)
{
    // The old request is dropped and its ticket cleared first, so a decode meant for the slide
    // that was here cannot land on this picture later; the label stays blank until the new one is
    // ready.
    m_presentation.decoder().drop(picture.ticket);
    picture.ticket = 0;
    setPicture(picture, QImage());
    const QString name = m_state.SlideNames.value(index);
    if (index < 0)
        return;
    // Movies and text slides are drawn at once; pictures arrive later through takeDecoded, and any
    // other kind leaves the label blank.
    switch (SlideKindOf(name)) {
    case SlideKind::Movie:
        setPicture(picture, PictureLoader::load(moviePlaceholderPath()));
        return;
    case SlideKind::Text:
        setPicture(picture, m_textSlides->draw(name, m_state.ShowDir));
        return;
    case SlideKind::TargaPicture:
    case SlideKind::Picture: {
        const DecodeKind kind = SlideKindOf(name) == SlideKind::TargaPicture ? DecodeKind::Targa : DecodeKind::AsNamed;
        picture.ticket =
            m_presentation.decoder().request({m_presentation.slidePath(index), PreviewBounds, kind});
        return;
    }
    }
}

void Presenter::takeDecoded(quint64 ticket, const DecodeKey &, const QImage &image)
{
    for (SlidePicture *picture : {&m_current, &m_next}) {
        // A cleared ticket is 0 and never matches, so a result for a replaced or dropped request
        // is ignored.
        if (picture->ticket != 0 && picture->ticket == ticket) {
            picture->ticket = 0;
            setPicture(*picture, image);
        }
    }
    m_ink->refresh();
}

void Presenter::setPicture(SlidePicture &picture, const QImage &image)
{
    picture.image = image;
    fitPicture(picture);
}

void Presenter::fitPicture(SlidePicture &picture)
{
    if (picture.image.isNull()) {
        picture.label->clear();
        return;
    }
    // The image is kept at decode size and scaled afresh to the label each time, so a window grown
    // after a shrink is not left with a blurred copy.
    picture.label->setPixmap(QPixmap::fromImage(
        picture.image.scaled(picture.label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void Presenter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPicture(m_current);
    fitPicture(m_next);
    m_ink->setGeometry(m_current.label->rect());
}

void Presenter::keyPressEvent(QKeyEvent *event)
{
    if (m_presentation.takeKey(event->key(), event->text()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void Presenter::mousePressEvent(QMouseEvent *event)
{
    // The buttons answer as they do on the slide.
    const int button = MouseButtonNumber::of(event->button());
    // Button number 1 toggles the toolbar, 2 hides it and moves on; any other number does nothing.
    if (button == 1)
        m_presentation.requestToolbarToggle();
    else if (button == 2)
        m_presentation.requestToolbarHideAndNext();
}
