#pragma once

#include "show/inkstroke.h"

#include <QList>
#include <QString>

// One slide of a handout as it is to be printed.
struct HandoutSlide
{
    enum class Kind { Picture, TargaPicture, Movie, Text, Blank };

    Kind kind = Kind::Picture;
    // The slide's file; empty for a blank page.
    QString path;
    // The slide's name as the show lists it.
    QString name;
    QString notes;
    // The drawing kept beside the slide.
    QList<InkStroke> ink;
};
