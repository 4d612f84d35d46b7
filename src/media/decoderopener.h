#pragma once

struct AVCodec;
struct AVCodecContext;
struct AVStream;
class HardwareDecoding;

// Opens the decoder of a file's stream, set up for the size of its pictures.
class DecoderOpener
{
public:
    // Whether the stream's pictures are large enough to decode on every core,
    // or on the graphics hardware.
    static bool isLarge(const AVStream *inFile);
    // The decoder, on `hardware` where that is given, skipping the pictures
    // no other is made from while `behind`; null where it cannot be opened.
    static AVCodecContext *open(const AVStream *inFile, const AVCodec *decoder, HardwareDecoding *hardware,
                                bool behind);
};
