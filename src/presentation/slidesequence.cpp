#include "presentation/slidesequence.h"

#include "platform/caseblindlookup.h"
#include "platform/currentfolder.h"
#include "platform/dialogservice.h"
#include "presentation/lecturetiming.h"
#include "slidewindows/slidedisplay.h"
#include "state/sharedstate.h"
#include "show/showlist.h"
#include "show/slidekind.h"
#include "transitions/transitiontiming.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

const QString MessageTitle = QStringLiteral("Voskhorn");

} // namespace

SlideSequence::SlideSequence(SharedState &state, SlideDisplay &display, LectureTiming &timing,
                             DialogService &dialogs)
    : m_state(state)
    , m_display(display)
    , m_timing(timing)
    , m_dialogs(dialogs)
{
}

void SlideSequence::start(quint32 seed)
{
    m_state.SlideCount = 0;
    m_state.SlidesLeft = 0;
    m_state.CurrentSlide = -1;
    // The attachments and the paint export follow the pictures of this
    // show only: neither a previous show's slide nor the editor's last
    // preview carries over to a show that begins with a text slide or a movie.
    m_state.CurrentSlidePath.clear();
    m_pagePaths.clear();
    QRandomGenerator random(seed);
    m_display.showBackdropBehind();
    m_effects.build(random);
    m_display.hidePicture();
    // The show folder becomes the current folder, where the open-show
    // dialog and the folder lists start. The slides themselves are looked
    // up in ShowDir by name and need no current folder.
    if (!m_state.ShowDir.isEmpty())
        CurrentFolder::change(m_state.ShowDir);
    readShowFile();
    m_ownTransitions = SlideTransition::readAll(m_state.ShowDir);
    m_display.showPictureWindow();
    next();
}

void SlideSequence::readShowFile()
{
    bool readable = false;
    QStringList names = ReadShowList(m_state.ShowFile, &readable);
    if (!readable) {
        m_dialogs.message(m_dialogParent,
                          QStringLiteral("The show list \"%1\" could not be read. The presentation "
                                         "starts without slides.")
                              .arg(m_state.ShowFile),
                          MessageTitle, DialogService::Icon::Warning);
    } else if (names.size() > MostSlides) {
        m_dialogs.message(m_dialogParent,
                          QStringLiteral("The show list \"%1\" names %2 slides. Only the first %3 "
                                         "are shown.")
                              .arg(m_state.ShowFile)
                              .arg(names.size())
                              .arg(MostSlides),
                          MessageTitle, DialogService::Icon::Information);
        names.resize(MostSlides);
    }
    m_state.SlideNames = names;
    m_state.SlideCount = std::int16_t(names.size());
    m_state.SlidesLeft = std::int16_t(names.size());
}

void SlideSequence::next()
{
    m_display.beginSlideChange();
    m_state.ToolbarHidden = 1;
    // After the last slide the show starts again at the first. A position
    // at or past the end wraps too, so that an empty show stays on 0.
    if (m_state.CurrentSlide >= m_state.SlideCount - 1 || m_state.CurrentSlide < -1)
        m_state.CurrentSlide = -1;
    ++m_state.CurrentSlide;
    if (m_state.StartAtPending == 1) {
        m_state.StartAtPending = 0;
        m_state.CurrentSlide = std::int16_t(m_state.StartAtSlide - 1);
    }
    m_timing.afterNext();
    if (m_state.CurrentSlide < 0)
        m_state.CurrentSlide = 0;
    showCurrentSlide();
}

void SlideSequence::previous()
{
    m_display.beginSlideChange();
    m_state.ToolbarHidden = 1;
    if (m_state.CurrentSlide > 0)
        m_timing.afterPrevious();
    // On the first slide the slide on screen stays and a pending jump
    // stays pending.
    if (m_state.CurrentSlide <= 0) {
        m_state.CurrentSlide = 0;
        return;
    }
    --m_state.CurrentSlide;
    if (m_state.StartAtPending == 1) {
        m_state.StartAtPending = 0;
        m_state.CurrentSlide = std::int16_t(std::max(m_state.StartAtSlide - 1, 0));
    }
    showCurrentSlide();
}

void SlideSequence::showCurrentSlide()
{
    const QString name = m_state.SlideNames.value(m_state.CurrentSlide);
    const SlideKind kind = SlideKindOf(name);
    if (kind == SlideKind::Text) {
        m_display.showTextSlide(name);
        return;
    }
    // The pace follows the transition even when a preview then shows the
    // slide without one.
    const auto [chosen, speed] = transitionFor(m_state.CurrentSlide);
    int effect = chosen;
    if (m_state.PreviewMode == 1)
        effect = 0;
    const QString path = slidePath(m_state.CurrentSlide);
    if (kind == SlideKind::Movie) {
        m_display.showMovie(path, effect, speed);
        return;
    }
    m_display.showPicture(path, effect, speed, kind == SlideKind::TargaPicture);
    m_state.CurrentSlidePath = path;
}

SlideSequence::Transition SlideSequence::transitionFor(int slideIndex) const
{
    const QString name = m_state.SlideNames.value(slideIndex);
    const auto own = m_ownTransitions.constFind(name.toLower());
    if (own != m_ownTransitions.cend() && !m_pagePaths.contains(name))
        return {own->effect, TransitionTiming::paceForDurationMs(own->effect, own->durationMs)};
    const int drawn = m_effects.effectForSlide(slideIndex);
    return {drawn, EffectList::speedFor(drawn)};
}

bool SlideSequence::addPage(int index, const QString &name, const QString &path)
{
    if (m_state.SlideCount >= MostSlides || index <= m_state.CurrentSlide || index > m_state.SlideCount)
        return false;
    m_pagePaths.insert(name, path);
    m_state.SlideNames.insert(index, name);
    ++m_state.SlideCount;
    ++m_state.SlidesLeft;
    return true;
}

QString SlideSequence::slidePath(int index) const
{
    const QString name = m_state.SlideNames.value(index);
    const auto page = m_pagePaths.constFind(name);
    return page != m_pagePaths.cend() ? *page : CaseBlindLookup::path(m_state.ShowDir, name);
}
