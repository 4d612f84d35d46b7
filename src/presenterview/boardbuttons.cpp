/*
 * Builds a row of buttons that act on the presentation: five pen colours, a thick or thin toggle,
 * taking back a stroke, a blank page and going back after a jump. Each click calls straight into
 * the presentation or its ink. The ink's changed signal calls refresh, which keeps the width
 * toggle's check and the back button's state in step with the presentation.
 */
#include "presenterview/boardbuttons.h"

#include "presentation/presentation.h"
#include "presenterview/presenternames.h"
#include "slidetools/slideink.h"

#include <QHBoxLayout>
#include <QPushButton>

BoardButtons::BoardButtons(Presentation &presentation, QWidget *parent)
    : QWidget(parent)
    , m_presentation(presentation)
{
    auto *board = new QHBoxLayout(this);
    board->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        SlideInk::Colour colour;
        const char *name;
    } pens[] = {{SlideInk::Colour::Red, "Red pen"},
                {SlideInk::Colour::Blue, "Blue pen"},
                {SlideInk::Colour::Green, "Green pen"},
                {SlideInk::Colour::Black, "Black pen"},
                {SlideInk::Colour::Highlighter, "Yellow highlighter"}};
    for (const auto &pen : pens) {
        // Pen buttons are named from the prefix and the colour's number plus one, so the colour
        // whose value is 0 gets the suffix 1.
        const QString name = PresenterNames::PenButtonPrefix + QString::number(int(pen.colour) + 1);
        QPushButton *button = addButton(name.toLatin1().constData(), QString(), QString::fromLatin1(pen.name));
        button->setMinimumWidth(40);
        // Each pen button is painted in its own ink colour, given as a hex RGB name.
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; }").arg(SlideInk::colourOf(pen.colour).name(QColor::HexRgb)));
        // The colour is captured by value: the pens table lives only in the constructor, so a
        // reference into it would dangle by the time a button is clicked.
        const SlideInk::Colour colour = pen.colour;
        connect(button, &QPushButton::clicked, this, [this, colour] { m_presentation.ink().setColour(colour); });
        board->addWidget(button);
    }
    m_thickPen = addButton(PresenterNames::ThickPen, QStringLiteral("Thick"), QStringLiteral("Thick or thin pen (T)"));
    m_thickPen->setCheckable(true);
    connect(m_thickPen, &QPushButton::clicked, this, [this] { m_presentation.ink().toggleWidth(); });
    QPushButton *undo = addButton(PresenterNames::UndoStroke, QStringLiteral("Undo"),
                                  QStringLiteral("Take back the last stroke (Ctrl+Z)"));
    connect(undo, &QPushButton::clicked, this, [this] { m_presentation.undoInk(); });
    QPushButton *page = addButton(PresenterNames::BlankPage, QStringLiteral("Blank page"),
                                  QStringLiteral("A blank page after this slide (N)"));
    connect(page, &QPushButton::clicked, this, [this] { m_presentation.addBlankPage(); });
    m_jumpBack = addButton(PresenterNames::JumpBack, QStringLiteral("Back"),
                           QStringLiteral("Back to where the last jump came from (J)"));
    connect(m_jumpBack, &QPushButton::clicked, this, [this] { m_presentation.goBack(); });
    for (QPushButton *button : {m_thickPen, undo, page, m_jumpBack})
        board->addWidget(button);
    connect(&m_presentation.ink(), &SlideInk::changed, this, &BoardButtons::refresh);
    refresh();
}

QPushButton *BoardButtons::addButton(const char *name, const QString &caption, const QString &toolTip)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // The keys stay with the slides.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(40);
    return button;
}

void BoardButtons::refresh()
{
    // Called at construction, on every ink change and, from the presenter view, on each slide
    // change; the back button stays disabled while the presentation holds no jump to return to.
    m_thickPen->setChecked(m_presentation.ink().thick());
    m_jumpBack->setEnabled(!m_presentation.jumps().isEmpty());
}
