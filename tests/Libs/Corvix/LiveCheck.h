#pragma once

#include "CorvixClient.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a test expects of the video records of one stream, judged against the clip they came
// from: libavcodec decodes them to the clip's pictures.
namespace LiveCheck {

// True when the record carries a picture (for H.264: a slice, not parameter sets alone).
bool HoldsPicture(const CorvixClient::Frame& frame);
QList<CorvixClient::Frame> Pictures(const QList<CorvixClient::Frame>& video);
// The smallest PSNR of the luma of the decoded records against FFmpeg's decode of the clip,
// picture by picture from the first; the decoded pictures' key flags and sizes go to the out
// arguments. -1 when nothing decodes.
double LowestPsnr(const QList<CorvixClient::Frame>& video, int codec, const QString& clip, QVector<bool>* keys,
                  int* width, int* height);

} // namespace LiveCheck
