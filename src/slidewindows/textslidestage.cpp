/*
 * Keeps a never-shown widget that owns the lettering label and the picture holder, and forwards
 * each draw to TextSlide with them; both children go with the stage.
 */
#include "slidewindows/textslidestage.h"

#include "pictures/imageview.h"
#include "slidewindows/textslide.h"
#include "widgets/effectlabel.h"

#include <QWidget>

TextSlideStage::TextSlideStage(const QSize &size)
    : m_stage(std::make_unique<QWidget>())
    , m_label(new EffectLabel(m_stage.get()))
    , m_view(new ImageView(m_stage.get()))
{
    m_stage->setAttribute(Qt::WA_DontShowOnScreen);
    m_stage->resize(size);
    // The label spans the whole stage, so the look is drawn at the stage's size.
    m_label->setGeometry(m_stage->rect());
}

TextSlideStage::~TextSlideStage() = default;

QImage TextSlideStage::draw(const QString &slideName, const QString &showDir)
{
    return TextSlide::show(*m_label, *m_view, slideName, showDir);
}
