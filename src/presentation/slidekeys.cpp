/*
 * Turns key presses into presentation commands. SlideKeyMap maps each key to a SlideCommand; digit
 * keys build up a typed slide number shown on a badge, and every other command takes that number
 * with it and runs. Enter treats the number as a jump, and Escape uses it to decide whether to
 * leave.
 */
#include "presentation/slidekeys.h"

#include "presentation/presentation.h"
#include "presentation/slideselectoranswer.h"
#include "slidewindows/picturewindow.h"

#include <QColor>

namespace {

// Each + or - enlarges or shrinks the zoom by half.
constexpr qreal ZoomStep = 1.5;

} // namespace

SlideKeys::SlideKeys(Presentation &presentation)
    : m_presentation(presentation)
{
    // A number left waiting after the slides moved on would be taken by a
    // later Enter, such as a clicker's "next", as a jump.
    connect(&presentation, &Presentation::slidesChanged, this, &SlideKeys::forget);
}

bool SlideKeys::take(int key, const QString &text)
{
    const SlideCommand command = SlideKeyMap::command(key, text);
    // Returning false leaves an unmapped key to the caller.
    if (command == SlideCommand::None)
        return false;
    // The slide view is activated for every mapped key, digits included.
    m_presentation.activateSlideView();
    if (command == SlideCommand::Digit) {
        // Digits past MaxDigits are dropped, but the key still counts as taken.
        if (m_typed.size() < MaxDigits)
            setTyped(m_typed + QString::number(SlideKeyMap::digit(key)));
        return true;
    }
    // The number is copied before forget runs, so run still receives what was typed.
    const QString typed = m_typed;
    forget();
    run(command, typed);
    return true;
}

void SlideKeys::run(SlideCommand command, const QString &typed)
{
    Presentation &presentation = m_presentation;
    switch (command) {
    case SlideCommand::Next:
        return presentation.next();
    case SlideCommand::Previous:
        return presentation.previous();
    case SlideCommand::First:
        return presentation.goTo(1);
    case SlideCommand::Last:
        return presentation.goTo(presentation.slideCount());
    case SlideCommand::Enter:
        // With nothing typed, Enter behaves like next. "12" followed by Enter jumps, through
        // jumpToTyped.
        return typed.isEmpty() ? presentation.next() : jumpToTyped(typed);
    case SlideCommand::Escape:
        // Escape first takes back a number being typed, then a zoom.
        if (typed.isEmpty() && !presentation.pictureWindow().leaveZoom())
            presentation.requestLeave();
        return;
    case SlideCommand::Black:
        return presentation.toggleCover(Qt::black);
    case SlideCommand::White:
        return presentation.toggleCover(Qt::white);
    case SlideCommand::Print:
        return presentation.print();
    case SlideCommand::Overview:
        return presentation.toggleOverview();
    case SlideCommand::Pointer:
        return presentation.ink().toggle(SlideInk::Tool::Pointer);
    case SlideCommand::Pen:
        return presentation.ink().toggle(SlideInk::Tool::Pen);
    case SlideCommand::ClearPen:
        return presentation.clearInk();
    case SlideCommand::Zoom:
        return presentation.pictureWindow().toggleZoom();
    case SlideCommand::ZoomIn:
        return presentation.pictureWindow().zoomStep(ZoomStep);
    case SlideCommand::ZoomOut:
        return presentation.pictureWindow().zoomStep(1.0 / ZoomStep);
    case SlideCommand::PenColour:
        return presentation.ink().nextColour();
    case SlideCommand::PenWidth:
        return presentation.ink().toggleWidth();
    case SlideCommand::UndoPen:
        return presentation.undoInk();
    case SlideCommand::JumpBack:
        return presentation.goBack();
    case SlideCommand::BlankPage:
        return presentation.addBlankPage();
    case SlideCommand::VoicePause:
        return presentation.requestVoicePause();
    case SlideCommand::Remote:
        return presentation.requestRemote();
    case SlideCommand::None:
    case SlideCommand::Digit:
        return;
    }
}

// A number past the end of the show is refused, as the slide selector
// refuses it; the slide on screen stays.
void SlideKeys::jumpToTyped(const QString &typed)
{
    // jumpTarget checks the number against the current slide count; when it gives no target,
    // nothing moves.
    if (const std::optional<int> target = SlideSelectorAnswer(typed).jumpTarget(m_presentation.slideCount()))
        m_presentation.goTo(*target);
}

void SlideKeys::setTyped(const QString &number)
{
    // Typing the same number again does not redraw the badge.
    if (number == m_typed)
        return;
    m_typed = number;
    // The badge is shown on the screen the slides are on.
    m_badge.showNumber(number, m_presentation.slideScreen());
}
