#include "media/pictureshapereader.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdlib>

namespace {
// The display matrix's turn and mirror, to the nearest quarter turn: its
// upper 2 x 2 part (16.16 fixed point) maps a picture's x and y, y down, as
// QTransform does. A matrix that turns by other angles is not followed.
QTransform quarterTurn(const int32_t *matrix)
{
    const double scale = std::hypot(matrix[0], matrix[1]);
    if (scale == 0)
        return {};
    const auto snap = [scale](int32_t value) { return std::abs(value) < scale / 2 ? 0.0 : value > 0 ? 1.0 : -1.0; };
    const QTransform turn(snap(matrix[0]), snap(matrix[1]), snap(matrix[3]), snap(matrix[4]), 0, 0);
    const bool quarter = (turn.m11() == 0) == (turn.m22() == 0) && (turn.m12() == 0) == (turn.m21() == 0)
        && (turn.m11() == 0) != (turn.m12() == 0);
    return quarter ? turn : QTransform();
}
} // namespace

// Sizes the container gives (its display size, pixel aspect, turn) go before
// those of the coded pictures.
PictureShape PictureShapeReader::shapeOf(AVFormatContext *format, AVStream *inFile, const AVFrame *frame)
{
    PictureShape shape;
    const AVRational aspect = av_guess_sample_aspect_ratio(format, inFile, const_cast<AVFrame *>(frame));
    if (aspect.num > 0 && aspect.den > 0)
        shape.pixelAspect = av_q2d(aspect);
    const uint8_t *matrix = av_stream_get_side_data(inFile, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (const AVFrameSideData *side = av_frame_get_side_data(frame, AV_FRAME_DATA_DISPLAYMATRIX); !matrix && side)
        matrix = side->data;
    if (matrix)
        shape.turn = quarterTurn(reinterpret_cast<const int32_t *>(matrix));
    return shape;
}
