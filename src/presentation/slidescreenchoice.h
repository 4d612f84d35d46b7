#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Which of the connected screens shows the slides and which the presenter
// view. With one screen it shows everything and there is no presenter view.
// With two or more the lecturer's choice holds while that screen is
// connected; otherwise the slides go to the first screen that is not the
// primary one. The presenter view takes the primary screen, or the first
// other one when the slides are on the primary.
class SlideScreenChoice
{
public:
    struct Screen
    {
        QString name;
        QSize size;
        bool primary = false;
    };

    SlideScreenChoice(QList<Screen> screens, const QString &chosenName);

    bool hasPresenter() const { return m_screens.size() >= 2; }
    // Positions in the list; -1 when there is none.
    int slides() const { return m_slides; }
    int presenter() const { return m_presenter; }
    // The screens by name and size, as the lecturer chooses among them.
    QStringList labels() const;

private:
    int firstWhere(bool primary, int other) const;

    QList<Screen> m_screens;
    int m_slides = -1;
    int m_presenter = -1;
};
