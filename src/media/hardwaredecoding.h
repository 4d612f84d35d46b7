#pragma once

struct AVCodecContext;
struct AVFrame;

// Decoding a movie's pictures on the graphics hardware. Any step may fail: on
// a machine without such hardware, or with hardware that cannot decode the
// movie at hand. The pictures are then decoded in software, without a word.
class HardwareDecoding
{
public:
    virtual ~HardwareDecoding() = default;

    // Sets up `codec`, not yet opened, to decode on the hardware. False, with
    // `codec` left as it was, where it cannot.
    virtual bool attach(AVCodecContext *codec) = 0;
    // Brings a picture the hardware decoded into main memory, in its place in
    // `frame`; a picture decoded in software stays as it is. False when the
    // picture cannot be had.
    virtual bool download(AVFrame *frame) = 0;
};
