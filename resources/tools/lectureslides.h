#pragma once

#include <QImage>
#include <QString>

// The slides of the sample lecture "Auscultation of the Chest", by name
// ("title", "outline", ...); a null image for a name that is not one.
QImage LectureSlide(const QString &name);
