#pragma once

#include <QSize>

// The size a picture of `natural` size is shown at within `bounds`: aspect
// kept, never larger than its natural size; the natural size when the
// bounds are not valid.
inline QSize fittedSize(const QSize &natural, const QSize &bounds)
{
    if (!bounds.isValid() || natural.isEmpty())
        return natural;
    if (natural.width() <= bounds.width() && natural.height() <= bounds.height())
        return natural;
    return natural.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}
