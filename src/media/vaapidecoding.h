#pragma once

#include "media/hardwaredecoding.h"

#include <QString>

// Pictures decoded through VA-API, on the graphics device at a DRM render
// node (/dev/dri/renderD128 and the like).
class VaapiDecoding : public HardwareDecoding
{
public:
    // An empty `device` takes the system's first render node.
    explicit VaapiDecoding(const QString &device = {});
    ~VaapiDecoding() override;
    VaapiDecoding(const VaapiDecoding &) = delete;
    VaapiDecoding &operator=(const VaapiDecoding &) = delete;

    bool attach(AVCodecContext *codec) override;
    bool download(AVFrame *frame) override;

private:
    QString m_device;
    AVFrame *m_downloaded;
};
