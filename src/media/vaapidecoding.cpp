#include "media/vaapidecoding.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

#include <map>

namespace {
QString firstRenderNode()
{
    const QDir nodes(QStringLiteral("/dev/dri"));
    const QStringList names = nodes.entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files, QDir::Name);
    return names.isEmpty() ? QString() : nodes.filePath(names.first());
}

// Opening a device starts its driver, which takes a while: each device is
// opened once for all the clips that play, and one that failed is not tried
// again. Null when it cannot be opened.
AVBufferRef *sharedDevice(const QString &path)
{
    static QMutex mutex;
    static std::map<QString, AVBufferRef *> devices;
    QMutexLocker locker(&mutex);
    auto found = devices.find(path);
    if (found == devices.end()) {
        AVBufferRef *device = nullptr;
        if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, QFile::encodeName(path).constData(), nullptr, 0)
            < 0)
            device = nullptr;
        found = devices.emplace(path, device).first;
    }
    return found->second ? av_buffer_ref(found->second) : nullptr;
}

bool decodesThroughVaapi(const AVCodec *decoder)
{
    for (int index = 0;; ++index) {
        const AVCodecHWConfig *config = avcodec_get_hw_config(decoder, index);
        if (!config)
            return false;
        if (config->device_type == AV_HWDEVICE_TYPE_VAAPI && config->pix_fmt == AV_PIX_FMT_VAAPI
            && (config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX))
            return true;
    }
}

// The hardware's pictures where the decoder offers them; where it does not
// (it cannot decode this profile on the device), the software's.
AVPixelFormat chooseFormat(AVCodecContext *codec, const AVPixelFormat *offered)
{
    for (const AVPixelFormat *format = offered; *format != AV_PIX_FMT_NONE; ++format)
        if (*format == AV_PIX_FMT_VAAPI)
            return *format;
    return avcodec_default_get_format(codec, offered);
}
} // namespace

VaapiDecoding::VaapiDecoding(const QString &device)
    : m_device(device)
    , m_downloaded(av_frame_alloc())
{
}

VaapiDecoding::~VaapiDecoding()
{
    av_frame_free(&m_downloaded);
}

bool VaapiDecoding::attach(AVCodecContext *codec)
{
    if (!codec->codec || !decodesThroughVaapi(codec->codec))
        return false;
    const QString path = m_device.isEmpty() ? firstRenderNode() : m_device;
    if (path.isEmpty())
        return false;
    AVBufferRef *device = sharedDevice(path);
    if (!device)
        return false;
    codec->hw_device_ctx = device;
    codec->get_format = chooseFormat;
    return true;
}

bool VaapiDecoding::download(AVFrame *frame)
{
    if (!frame->hw_frames_ctx)
        return true;
    av_frame_unref(m_downloaded);
    if (av_hwframe_transfer_data(m_downloaded, frame, 0) < 0 || av_frame_copy_props(m_downloaded, frame) < 0)
        return false;
    av_frame_unref(frame);
    av_frame_move_ref(frame, m_downloaded);
    return true;
}
