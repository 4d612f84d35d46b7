#include "widgets/deferrediconstyle.h"

#include "widgets/deferrediconengine.h"

#include <QPointer>

DeferredIconStyle::DeferredIconStyle() = default;

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Made later, when the option and the widget may be gone: the icon is
    // asked for without them, and not at all once the style is gone.
    const QPointer<QStyle> base(baseStyle());
    return QIcon(new DeferredIconEngine([base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
}
