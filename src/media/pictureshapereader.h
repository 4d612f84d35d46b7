#pragma once

#include "media/pictureshape.h"

struct AVFormatContext;
struct AVFrame;
struct AVStream;

// How a movie stream's decoded pictures are meant to be seen, as the file and
// the pictures themselves say.
class PictureShapeReader
{
public:
    static PictureShape shapeOf(AVFormatContext *format, AVStream *inFile, const AVFrame *frame);
};
