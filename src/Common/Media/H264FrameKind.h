#pragma once

#include <QByteArray>
#include <QList>

// What an H.264 frame in Annex B form is to a receiver: its frame type (RTPFrame::FrameType),
// whether decoding can start at it, and the parameter sets it carries. Every RTP
// depacketiser of H.264 judges its completed frames by these rules: after a gap in the
// sequence numbers frames are dropped until one is a key point.
struct H264FrameKind
{
    int frameType = 0;
    // Type of the NAL unit that decides (the one behind an access unit delimiter), -1 when
    // the frame does not start with a start code.
    int nalType = -1;
    // Offset of the deciding unit's start code.
    int unitAt = 0;
    // Decoding can start here: an IDR or I slice, or a delimiter announcing I slices.
    bool keyPoint = false;
    // The frame starts with a start code of its own in front of the stream's first one
    // (00 00 00 01 00 00 00 01 67 ...); the offsets below count without it.
    bool strayStartCode = false;
    // Led by parameter sets; the receiver keeps them and sends the frame only with slices.
    bool parameterSetsLead = false;
    // The last sequence and picture parameter set units of the frame with their start codes,
    // when the frame was walked unit by unit; -1 when there is none.
    int spsAt = -1;
    int spsLength = 0;
    int ppsAt = -1;
    int ppsLength = 0;
};

// True when sequence is not the one after last (16-bit, wrapping).
bool IsRtpSequenceGap(int last, int sequence);

H264FrameKind ClassifyH264Frame(const QByteArray& frame);
// True when one of the frame's NAL units is an IDR slice, whatever units lead it.
bool H264HoldsIdr(const QByteArray& frame);

// The type of the NAL unit whose header byte is at the offset; -1 past the end.
int H264NalType(const QByteArray& frame, int at);
// The NAL units from the start code at from, each with its start code.
QList<QByteArray> H264AnnexBUnits(const QByteArray& data, int from);
// seq_parameter_set_id of an SPS unit, pic_parameter_set_id of a PPS unit (with start code).
int H264ParameterSetId(const QByteArray& unit);
