#include "presentation/slidescreenchoice.h"

SlideScreenChoice::SlideScreenChoice(QList<Screen> screens, const QString &chosenName)
    : m_screens(std::move(screens))
{
    if (m_screens.isEmpty())
        return;
    if (!hasPresenter()) {
        m_slides = 0;
        return;
    }
    for (int i = 0; i < m_screens.size() && m_slides < 0; ++i) {
        if (!chosenName.isEmpty() && m_screens.at(i).name == chosenName)
            m_slides = i;
    }
    if (m_slides < 0)
        m_slides = firstWhere(false, -1);
    m_presenter = firstWhere(true, m_slides);
}

int SlideScreenChoice::firstWhere(bool primary, int other) const
{
    // The first screen of the kind that is not the other one; failing
    // that, the first screen that is not the other one.
    for (int i = 0; i < m_screens.size(); ++i) {
        if (i != other && m_screens.at(i).primary == primary)
            return i;
    }
    for (int i = 0; i < m_screens.size(); ++i) {
        if (i != other)
            return i;
    }
    return -1;
}

QStringList SlideScreenChoice::labels() const
{
    QStringList labels;
    for (const Screen &screen : m_screens)
        labels << QStringLiteral("%1 (%2 x %3)").arg(screen.name).arg(screen.size.width()).arg(screen.size.height());
    return labels;
}
