#pragma once

#include <QtGlobal>

class QIODevice;

// The top-level boxes of a fragmented MP4 file as written so far.
class CMp4Fragments
{
public:
    // The length of the file up to the end of its last complete part: the header boxes up to
    // the movie box, then whole fragments (a movie fragment box and its media data box); 0
    // when not even the header is complete. fragments, when given, receives how many whole
    // fragments that part holds.
    static qint64 CompleteLength(QIODevice& file, int* fragments = nullptr);
};
