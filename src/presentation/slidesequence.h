#pragma once

#include "presentation/effectlist.h"
#include "show/slidetransition.h"

#include <QHash>
#include <QString>

class DialogService;
class LectureTiming;
class QWidget;
class SharedState;
class SlideDisplay;

// Walks through the slides of the open show: the presentation start, and
// the next-slide and previous-slide commands every part of the presentation
// goes through. It moves CurrentSlide, keeps the lecture budget up to date,
// picks each picture's transition and hands the slide to the display.
class SlideSequence
{
public:
    // The counters are 16-bit: a show longer than this is cut.
    static constexpr int MostSlides = 32767;

    SlideSequence(SharedState &state, SlideDisplay &display, LectureTiming &timing,
                  DialogService &dialogs);

    // Parent of the messages the start may show.
    void setDialogParent(QWidget *parent) { m_dialogParent = parent; }

    // Reads the show list, draws a fresh effect list from the seed and shows
    // the first slide, or the one a pending jump request names.
    void start(quint32 seed);
    void next();
    void previous();

    const EffectList &effects() const { return m_effects; }

    // The transition a slide arrives with: its own, kept beside it in the
    // show folder, or else the one drawn for its position.
    struct Transition
    {
        int effect = 0;
        int speed = 0;
    };
    Transition transitionFor(int slideIndex) const;

    // A page that is not a file of the show comes into the lecture's list
    // at index (from 0, after the slide on screen), named name, its picture
    // at path; it counts as a slide still to come. False when the list is
    // full or index is not after the slide on screen.
    bool addPage(int index, const QString &name, const QString &path);
    // The file the slide at index is shown from.
    QString slidePath(int index) const;

private:
    void readShowFile();
    void showCurrentSlide();

    SharedState &m_state;
    SlideDisplay &m_display;
    LectureTiming &m_timing;
    DialogService &m_dialogs;
    QWidget *m_dialogParent = nullptr;
    EffectList m_effects;
    // The slides' own transitions, read when the presentation starts.
    QHash<QString, SlideTransition> m_ownTransitions;
    // The pictures of the pages added during the lecture, by name.
    QHash<QString, QString> m_pagePaths;
};
