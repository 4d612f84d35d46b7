#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, but with the icons every menu
// bar and tool bar asks for as it is made (the arrow that opens what does
// not fit) made only when one is first shown, so that building the main
// window reads no picture file (see DeferredIconEngine).
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
