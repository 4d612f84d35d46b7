#pragma once

#include <QImage>

class QVideoFrame;

// Turns a frame of the planar 4:2:0 layouts movie decoders deliver (YUV420P,
// YV12) into an RGB32 picture, honouring the frame's colour range and its
// BT.601 or BT.709 colours. Qt's general conversion of such a frame costs
// about ten times as much, more than a loaded machine can spare 25 times a
// second. Returns a null image for any other frame, which the caller converts
// the general way.
QImage pictureFromPlanarYuv(const QVideoFrame &frame);
