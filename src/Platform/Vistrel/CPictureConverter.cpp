/*
 * Turns a decoded FFmpeg frame into a picture of the requested size, format and orientation.
 * Convert works out the final size and the size before turning, fills a stage picture through
 * ScaleFrame or the fisheye map, then rotates and converts where needed. ScaleFrame tries block
 * means for a strong reduction, then the plane scaler for 4:2:0, and leaves the rest to FFmpeg's
 * scaler. The scratch pictures and the three scaler contexts are members shared by successive
 * calls, so one converter can serve one conversion at a time.
 */
#include "CPictureConverter.h"

#include "CPlaneReducer.h"
#include "YVODefine.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace Vistrel {

bool CPictureConverter::Scaler::Key::operator==(const Key& other) const
{
    // The key holds each setting that Prepare varies. A further varying option has to be added
    // here too, or a context with the old value would be taken as fitting.
    return sourceWidth == other.sourceWidth && sourceHeight == other.sourceHeight
        && sourceFormat == other.sourceFormat && fullRange == other.fullRange && width == other.width
        && height == other.height && format == other.format;
}

namespace {

// The JPEG formats are their plain twins in full range.
AVPixelFormat PlainFormat(int format, bool& fullRange)
{
    // fullRange is raised here but not cleared, so the caller must initialise it.
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: fullRange = true; return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: fullRange = true; return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: fullRange = true; return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: fullRange = true; return AV_PIX_FMT_YUV440P;
    default: return AVPixelFormat(format);
    }
}

int Even(int value)
{
    // Clears the lowest bit and keeps at least 2: 1081 gives 1080, and 1 gives 2.
    return std::max(2, value & ~1);
}

// Plane pointers of a picture in the order U before V, as FFmpeg wants them.
void FFmpegPlanes(CPicture& picture, uint8_t* data[4], int stride[4])
{
    const bool yv12 = picture.Format() == DISP_VIDEO_YV12;
    data[0] = picture.Plane(0);
    // Swapping the pointers is enough for YV12, as both chroma planes have the same stride.
    data[1] = picture.Plane(yv12 ? 2 : 1);
    data[2] = picture.Plane(yv12 ? 1 : 2);
    data[3] = nullptr;
    stride[0] = picture.Stride(0);
    stride[1] = picture.Stride(1);
    stride[2] = picture.Stride(2);
    stride[3] = 0;
}

// Runs work(plane, its data, its stride, its sides' shift) over the three planes of a 4:2:0 picture.
template <class Work>
void ForEachPlane(CPicture& picture, Work work)
{
    uint8_t* data[4];
    int stride[4];
    FFmpegPlanes(picture, data, stride);
    for (int plane = 0; plane < 3; ++plane)
        work(plane, data[plane], stride[plane], plane == 0 ? 0 : 1);
}

template <int BytesPerPixel>
void RotatePlane(const uint8_t* from, int fromStride, int fromWidth, int fromHeight, uint8_t* to, int toStride,
                 bool clockwise)
{
    // Target is fromHeight wide and fromWidth high.
    for (int y = 0; y < fromWidth; ++y) {
        uint8_t* out = to + size_t(y) * size_t(toStride);
        for (int x = 0; x < fromHeight; ++x) {
            // Clockwise, the source's left column read from the bottom up becomes the top row.
            // With a source 4 wide and 2 high, target (0, 0) takes source (0, 1) when clockwise
            // and (3, 0) when anticlockwise.
            const int sx = clockwise ? y : fromWidth - 1 - y;
            const int sy = clockwise ? fromHeight - 1 - x : x;
            std::memcpy(out + size_t(x) * BytesPerPixel, from + size_t(sy) * size_t(fromStride) + size_t(sx) * BytesPerPixel,
                        BytesPerPixel);
        }
    }
}

} // namespace

CPictureConverter::~CPictureConverter()
{
    // A scaler that was not needed still has a null context, which sws_freeContext accepts.
    for (Scaler* scaler : {&m_scale, &m_convert, &m_fisheyeInput})
        sws_freeContext(scaler->context);
}

CPictureConverter::Source CPictureConverter::SourceOf(const AVFrame& frame, bool deinterlace)
{
    Source source{};
    // The range is stored before PlainFormat runs, which can only raise it. A JPEG format thus
    // counts as full range even when the frame does not state its range.
    source.fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    source.format = PlainFormat(frame.format, source.fullRange);
    source.width = frame.width;
    source.height = frame.height;
    for (int i = 0; i < 4; ++i) {
        source.data[i] = frame.data[i];
        source.stride[i] = frame.linesize[i];
    }
    if (deinterlace && frame.height >= 4) {
        // Read one field only; the scaler fills the other from it.
        for (int& stride : source.stride)
            stride *= 2;
        source.height = frame.height / 2;
    }
    return source;
}

CPictureConverter::Source CPictureConverter::SourceOf(const CPicture& picture)
{
    Source source{};
    // FFmpegPlanes takes a writable picture, but the pointers end up const in the source, so
    // nothing is written through this cast.
    CPicture& writable = const_cast<CPicture&>(picture);
    uint8_t* data[4];
    FFmpegPlanes(writable, data, source.stride);
    for (int i = 0; i < 4; ++i)
        source.data[i] = data[i];
    source.width = picture.Width();
    source.height = picture.Height();
    source.format = CPicture::PixelFormatOf(picture.Format());
    // Prepare sets the scalers' output to limited range, so a picture made here is read as such.
    // ScaleFrame overrides this for its reduced picture.
    source.fullRange = false;
    return source;
}

// A scaler for these sizes and formats, made anew when they change. The ranges
// are set before the scaler is set up, so that a full-range source is never
// copied as it stands by the scaler's shortcut for equal formats.
bool CPictureConverter::Prepare(Scaler& scaler, const Source& source, int width, int height, int format)
{
    const Scaler::Key key{source.width, source.height, source.format, source.fullRange, width, height, format};
    if (scaler.context && key == scaler.key)
        return true;
    // The old context goes first; should a step below fail, the pointer is left null, so the stale
    // key cannot match on the next call and the set-up is tried again.
    sws_freeContext(scaler.context);
    scaler.context = sws_alloc_context();
    if (!scaler.context)
        return false;
    av_opt_set_int(scaler.context, "srcw", source.width, 0);
    av_opt_set_int(scaler.context, "srch", source.height, 0);
    av_opt_set_int(scaler.context, "src_format", source.format, 0);
    av_opt_set_int(scaler.context, "src_range", source.fullRange ? 1 : 0, 0);
    av_opt_set_int(scaler.context, "dstw", width, 0);
    av_opt_set_int(scaler.context, "dsth", height, 0);
    av_opt_set_int(scaler.context, "dst_format", format, 0);
    av_opt_set_int(scaler.context, "dst_range", 0, 0);
    // Area averaging: a large picture goes into a small view without aliasing, at less cost than bilinear.
    av_opt_set_int(scaler.context, "sws_flags", SWS_AREA, 0);
    if (sws_init_context(scaler.context, nullptr, nullptr) < 0) {
        sws_freeContext(scaler.context);
        scaler.context = nullptr;
        return false;
    }
    scaler.key = key;
    return true;
}

bool CPictureConverter::Scale(Scaler& context, const Source& source, CPicture& target)
{
    const auto targetFormat = AVPixelFormat(CPicture::PixelFormatOf(target.Format()));
    uint8_t* data[4];
    int stride[4];
    FFmpegPlanes(target, data, stride);
    // Equal layout and size need just a line copy. A full-range source is kept out, because its
    // values still have to be brought to limited range.
    if (source.format == targetFormat && !source.fullRange && source.width == target.Width()
        && source.height == target.Height()) {
        av_image_copy(data, stride, const_cast<const uint8_t**>(source.data), source.stride, targetFormat,
                      target.Width(), target.Height());
        return true;
    }
    if (!Prepare(context, source, target.Width(), target.Height(), targetFormat))
        return false;
    // sws_scale returns the number of lines written, so zero counts as failure as well as a
    // negative error.
    return sws_scale(context.context, source.data, source.stride, 0, source.height, data, stride) > 0;
}

bool CPictureConverter::ScaleFrame(const Source& source, CPicture& target)
{
    // The reduction below walks three 4:2:0 planes, so other layouts go on with factor 1.
    const int factor = source.format == AV_PIX_FMT_YUV420P
                           ? CPlaneReducer::FactorFor(source.width, source.height, target.Width(), target.Height())
                           : 1;
    // False from ScalePlanes means that it does not serve this pair, not that scaling failed;
    // Scale then takes over.
    if (factor == 1)
        return ScalePlanes(source, target) || Scale(m_scale, source, target);
    // A view far smaller than the frame: block means first, the scaler only for the rest.
    const int width = Even(source.width / factor);
    // Even sides make the chroma planes exactly half. A factor of 8 would turn 1920 x 1080 into
    // 240 x 135, which becomes 240 x 134 with chroma of 120 x 67.
    const int height = Even(source.height / factor);
    // The means can go straight into the target when they meet its size and no range change is
    // due. YV12 qualifies too, since ForEachPlane hands out its chroma planes in U, V order.
    const bool direct = width == target.Width() && height == target.Height() && !source.fullRange
                     && CPicture::PixelFormatOf(target.Format()) == AV_PIX_FMT_YUV420P;
    CPicture& reduced = direct ? target : m_reduced;
    if (!direct && !reduced.Allocate(DISP_VIDEO_I420, width, height))
        return false;
    ForEachPlane(reduced, [&](int plane, uint8_t* data, int stride, int shift) {
        CPlaneReducer::Reduce(factor, source.data[plane], source.stride[plane], data, stride, width >> shift,
                              height >> shift);
    });
    if (direct)
        return true;
    Source reducedSource = SourceOf(reduced);
    // Block means leave the value range as it was, so the source's flag is carried over for the
    // scaler to convert.
    reducedSource.fullRange = source.fullRange;
    return ScalePlanes(reducedSource, target) || Scale(m_scale, reducedSource, target);
}

bool CPictureConverter::ScalePlanes(const Source& source, CPicture& target)
{
    const int width = target.Width();
    const int height = target.Height();
    // Chroma sides of odd sizes are rounded up, as FFmpeg lays them out.
    const auto chroma = [](int side) { return (side + 1) / 2; };
    // Each plane is scaled by itself with no range conversion, hence the limited-range 4:2:0
    // condition. Equal sizes are left to the plain copy in Scale. Luma and chroma are both checked
    // before anything is written, so a refusal leaves the target untouched.
    if (source.format != AV_PIX_FMT_YUV420P || source.fullRange || !CPicture::IsPlanar(target.Format())
        || (source.width == width && source.height == height)
        || !CPlaneScaler::Serves(source.width, source.height, width, height)
        || !CPlaneScaler::Serves(chroma(source.width), chroma(source.height), chroma(width), chroma(height)))
        return false;
    ForEachPlane(target, [&](int plane, uint8_t* data, int stride, int shift) {
        // Leaves luma sides as they are and rounds chroma sides up: with shift 1, 1081 gives 541.
        const auto side = [shift](int value) { return (value + shift) >> shift; };
        m_planeScaler.Scale(source.data[plane], source.stride[plane], side(source.width), side(source.height), data,
                            stride, side(width), side(height));
    });
    return true;
}

// The target must already have the source's format and the turned size. Halving the chroma sides
// downwards loses nothing, because Convert uses even sizes whenever it rotates. Packed 4:2:2 must
// not come here, since its pixels share chroma in pairs.
void CPictureConverter::Rotate(const CPicture& source, CPicture& target, bool clockwise)
{
    const int planes = source.PlaneCount();
    for (int i = 0; i < planes; ++i) {
        const int width = i == 0 ? source.Width() : source.Width() / 2;
        const int height = i == 0 ? source.Height() : source.Height() / 2;
        switch (CPicture::BytesPerPixel(source.Format())) {
        case 4: RotatePlane<4>(source.Plane(i), source.Stride(i), width, height, target.Plane(i), target.Stride(i), clockwise); break;
        case 3: RotatePlane<3>(source.Plane(i), source.Stride(i), width, height, target.Plane(i), target.Stride(i), clockwise); break;
        case 2: RotatePlane<2>(source.Plane(i), source.Stride(i), width, height, target.Plane(i), target.Stride(i), clockwise); break;
        default: RotatePlane<1>(source.Plane(i), source.Stride(i), width, height, target.Plane(i), target.Stride(i), clockwise); break;
        }
    }
}

// The output may already be laid out anew when a later step fails, so its content counts only when
// this returns true.
bool CPictureConverter::Convert(const AVFrame& frame, const Request& request, CPicture& output)
{
    if (frame.width < 2 || frame.height < 2 || !frame.data[0])
        return false;
    const bool clockwise = request.filters & YVO_FILTER_ROTATION_CW90;
    const bool anticlockwise = request.filters & YVO_FILTER_ROTATION_ACW90;
    // Both rotation bits together cancel out and nothing is turned.
    const bool rotate = clockwise != anticlockwise;
    const bool deinterlace = request.filters & YVO_FILTER_DEINTERLACE;
    const CFisheyeRemap::Mode fisheye = CFisheyeRemap::ModeOf(request.filters);

    // Packed 4:2:2 cannot be turned pixel by pixel; turn those in I420.
    const bool packed422 = request.format == DISP_VIDEO_YUY2 || request.format == DISP_VIDEO_UYVY;
    // Odd sizes where nothing turns or remaps the planes and no pixel pair is packed, so that
    // the picture can have a view's exact size.
    const bool oddSizes = !rotate && fisheye == CFisheyeRemap::None && !packed422;
    const auto side = [oddSizes](int value) {
        value = std::min(value, CPicture::kMaxSide);
        return oddSizes ? std::max(2, value) : Even(value);
    };
    // A requested size counts only when both sides are positive. Otherwise the frame's own size is
    // used, with its sides swapped for a turn: 1920 x 1080 becomes 1080 x 1920.
    const int width = side(request.width > 0 && request.height > 0 ? request.width : (rotate ? frame.height : frame.width));
    const int height = side(request.width > 0 && request.height > 0 ? request.height : (rotate ? frame.width : frame.height));
    // Rotation turns the picture after scaling: scale to the turned size.
    const int stageWidth = rotate ? height : width;
    const int stageHeight = rotate ? width : height;
    const _DISP_VIDEO_OUTPUT stageFormat = rotate && packed422 ? DISP_VIDEO_I420 : request.format;

    // The fisheye map is given an I420 stage whatever format is asked for; the conversion follows
    // after it.
    const _DISP_VIDEO_OUTPUT scaledFormat = fisheye != CFisheyeRemap::None ? DISP_VIDEO_I420 : stageFormat;
    // Without a turn or a later conversion the stage is the output itself, which saves a pass.
    CPicture& stage = rotate || scaledFormat != stageFormat ? m_stage : output;
    if (!stage.Allocate(scaledFormat, stageWidth, stageHeight))
        return false;

    if (fisheye != CFisheyeRemap::None) {
        const AVFrame* planar = &frame;
        // Just a header that borrows the planes of m_fisheyeSource; it owns no buffer and needs no
        // release.
        AVFrame converted{};
        bool fullRange = false;
        if (PlainFormat(frame.format, fullRange) != AV_PIX_FMT_YUV420P) {
            // The map reads 4:2:0 planes: bring other layouts there at their own size.
            if (!m_fisheyeSource.Allocate(DISP_VIDEO_I420, Even(frame.width), Even(frame.height))
                || !Scale(m_fisheyeInput, SourceOf(frame, false), m_fisheyeSource))
                return false;
            converted.width = m_fisheyeSource.Width();
            converted.height = m_fisheyeSource.Height();
            for (int i = 0; i < 3; ++i) {
                converted.data[i] = m_fisheyeSource.Plane(i);
                converted.linesize[i] = m_fisheyeSource.Stride(i);
            }
            planar = &converted;
        }
        // The intermediate picture was made from both fields, so deinterlacing is still left to
        // the map.
        m_fisheye.Remap(*planar, fisheye, deinterlace, stage);
        if (scaledFormat != stageFormat) {
            CPicture& target = rotate ? m_rotated : output;
            if (!target.Allocate(stageFormat, stageWidth, stageHeight) || !Scale(m_convert, SourceOf(stage), target))
                return false;
            if (!rotate)
                return true;
            // Rotate reads m_stage, so the converted picture has to move there. This also frees
            // m_rotated.
            std::swap(m_stage, m_rotated);
        }
    } else if (!ScaleFrame(SourceOf(frame, deinterlace), stage)) {
        return false;
    }

    if (!rotate)
        return true;
    // Packed 4:2:2 was staged as I420 and needs one more conversion after the turn; other formats
    // are turned straight into the output.
    CPicture& turned = stageFormat == request.format ? output : m_rotated;
    if (!turned.Allocate(stageFormat, width, height))
        return false;
    Rotate(m_stage, turned, clockwise);
    if (stageFormat == request.format)
        return true;
    // This and the conversion after the fisheye map share m_convert but cannot both run in one
    // call: that one needs a stage format other than I420, this one needs I420.
    return output.Allocate(request.format, width, height) && Scale(m_convert, SourceOf(m_rotated), output);
}

} // namespace Vistrel
