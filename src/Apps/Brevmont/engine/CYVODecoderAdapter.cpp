#include "CYVODecoderAdapter.h"

#include "CDecoderInterface.h"
#include "CXmlSerializer.h"
#include "CYVODecoderFilterParam.h"

#include <QMutexLocker>
#include <QPoint>

#include <algorithm>

namespace {

enum DecoderFunction {
    FN_SET_CSP_TYPE = 110,
    FN_GET_CSP_TYPE = 111,
    FN_ENABLE_FILTER = 112,
    FN_DECODE = 113,
    FN_GET_DECODER_INTERFACE = 114,
    FN_PROCESS = 115,
    FN_ENABLE_HW = 116,
    FN_IS_ENABLED_HW = 117,
    FN_ADD_CALLBACK = 118,
    FN_UPDATE_CALLBACK = 119,
    FN_REMOVE_CALLBACK = 120,
    FN_REMOVE_CALLBACK_ALL = 121,
    FN_SET_VIDEO_FILTER_OPTION = 122,
    FN_SET_FISHEYE_CONTROL = 123,
    FN_GET_FISHEYE_POSITION = 124,
    FN_GET_IMAGE = 125,
};

// The fisheye views, in the order in which SetVideoFilter switches them off.
constexpr unsigned int kFisheyeOffOrder[] = {YVO_FILTER_PERI_CEILING, YVO_FILTER_PERI_WALL, YVO_FILTER_QUAD_CEILING,
                                             YVO_FILTER_QUAD_WALL};

} // namespace

CYVODecoderAdapter::~CYVODecoderAdapter()
{
    delete[] m_pLastFrame;
    ClearDisplayChannels();
}

bool CYVODecoderAdapter::Load(const QString& path)
{
    if (!CYVOAdapterBase::Load(path))
        return false;
    const auto function =
        Resolve<PFN_YVODECODER_GetDecoderInterface>(FN_GET_DECODER_INTERFACE, "YVODECODER_GetDecoderInterface");
    m_pDecoderInterface = function ? function(Handle()) : nullptr;
    return true;
}

void CYVODecoderAdapter::SetCSPType(YVO_CSP_TYPE type)
{
    CallPlainVoid(FN_SET_CSP_TYPE, "YVODECODER_SetCSPType", type);
}

int CYVODecoderAdapter::GetCSPType()
{
    return static_cast<int>(CallPlain<YVO_CSP_TYPE>(FN_GET_CSP_TYPE, "YVODECODER_GetCSPType", YVO_CSP_TYPE(0)));
}

void CYVODecoderAdapter::EnableFilter(unsigned int code, bool on)
{
    const auto function = Resolve<PFN_YVODECODER_EnableFilter>(FN_ENABLE_FILTER, "YVODECODER_EnableFilter");
    if (!function)
        return;
    CYVODecoderFilterParam param;
    const std::unique_ptr<_YVOFILTERBASE> filter = _YVOFILTERBASE::Create(static_cast<int>(code), on);
    param.AddFilter(filter.get());
    function(Handle(), CXmlSerializer::ToXml(&param));
}

void CYVODecoderAdapter::EnableDeinterlaceFilter(bool on) { EnableFilter(YVO_FILTER_DEINTERLACE, on); }
void CYVODecoderAdapter::EnableRotationCW90Filter(bool on) { EnableFilter(YVO_FILTER_ROTATION_CW90, on); }
void CYVODecoderAdapter::EnableRotationACW90Filter(bool on) { EnableFilter(YVO_FILTER_ROTATION_ACW90, on); }
void CYVODecoderAdapter::EnablePeriCeilingFilter(bool on) { EnableFilter(YVO_FILTER_PERI_CEILING, on); }
void CYVODecoderAdapter::EnablePeriWallFilter(bool on) { EnableFilter(YVO_FILTER_PERI_WALL, on); }
void CYVODecoderAdapter::EnableQuadCeilingFilter(bool on) { EnableFilter(YVO_FILTER_QUAD_CEILING, on); }
void CYVODecoderAdapter::EnableQuadWallFilter(bool on) { EnableFilter(YVO_FILTER_QUAD_WALL, on); }

bool CYVODecoderAdapter::Decode(_YVOSTREAMDATA* frame, _YVODECODEDATA* picture)
{
    return CallPlain<bool>(FN_DECODE, "YVODECODER_Decode", false, frame, picture);
}

bool CYVODecoderAdapter::Process(_YVOSTREAMDATA* frame)
{
    return CallPlain<bool>(FN_PROCESS, "YVODECODER_Process", false, frame);
}

void CYVODecoderAdapter::EnableHW(bool on)
{
    CallPlainVoid(FN_ENABLE_HW, "YVODECODER_EnableHW", on);
}

bool CYVODecoderAdapter::IsEnabledHW()
{
    return CallPlain<bool>(FN_IS_ENABLED_HW, "YVODECODER_IsEnabledHW", false);
}

int CYVODecoderAdapter::AddCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel)
{
    return CallPlain<int>(FN_ADD_CALLBACK, "YVODECODER_AddCallbackFunction", 0, id, display, channel);
}

int CYVODecoderAdapter::UpdateCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel)
{
    return CallPlain<int>(FN_UPDATE_CALLBACK, "YVODECODER_UpdateCallbackFunction", 0, id, display, channel);
}

int CYVODecoderAdapter::RemoveCallbackFunction(unsigned int id, CVistrel* display, unsigned int channel, bool flag)
{
    return CallPlain<int>(FN_REMOVE_CALLBACK, "YVODECODER_RemoveCallbackFunction", 0, id, display, channel, flag);
}

int CYVODecoderAdapter::RemoveCallbackFunctionAll(bool flag)
{
    return CallPlain<int>(FN_REMOVE_CALLBACK_ALL, "YVODECODER_RemoveCallbackFunctionAll", 0, flag);
}

void CYVODecoderAdapter::SetVideoFilterOption(const char* option)
{
    CallPlainVoid(FN_SET_VIDEO_FILTER_OPTION, "YVODECODER_SetVideoFilterOption", option);
}

int CYVODecoderAdapter::SetFisheyeControl(_YVO_FISHEYE_CONTROL* control)
{
    return CallPlain<int>(FN_SET_FISHEYE_CONTROL, "YVODECODER_SetFisheyeControl", 0, control);
}

bool CYVODecoderAdapter::GetFisheyePosition(const QPoint& point, float* x, float* y)
{
    const QPoint copy = point;
    return CallPlain<bool>(FN_GET_FISHEYE_POSITION, "YVODECODER_GetPositionFromOutputVideoPoint", false, &copy, x, y);
}

bool CYVODecoderAdapter::GetImage(int& value, unsigned char** data, int* length, bool flag, QSize* size)
{
    return CallPlain<bool>(FN_GET_IMAGE, "YVODECODER_GetImage", false, &value, data, length, flag, size);
}

CDecoderInterface* CYVODecoderAdapter::GetDecoderInterface() const
{
    // The interface belongs to the plug-in object and goes with it.
    return GetHandle() ? m_pDecoderInterface : nullptr;
}

void CYVODecoderAdapter::LockPicture()
{
    if (CDecoderInterface* decoder = GetDecoderInterface())
        decoder->LockPicture();
}

void CYVODecoderAdapter::UnlockPicture()
{
    if (CDecoderInterface* decoder = GetDecoderInterface())
        decoder->UnlockPicture();
}

bool CYVODecoderAdapter::GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* output)
{
    CDecoderInterface* decoder = GetDecoderInterface();
    return decoder && decoder->GetPicture(data, length, output);
}

void CYVODecoderAdapter::SetVideoFilter(unsigned int code)
{
    m_nVideoFilter = (code == m_nVideoFilter) ? 0 : code;
    for (unsigned int fisheye : kFisheyeOffOrder)
        EnableFilter(fisheye, false);
    if (std::find(std::begin(kFisheyeOffOrder), std::end(kFisheyeOffOrder), m_nVideoFilter)
        != std::end(kFisheyeOffOrder))
        EnableFilter(m_nVideoFilter, true);
}

void CYVODecoderAdapter::AddDisplayChannel(int channel)
{
    QMutexLocker locker(&m_mutex);
    if (!HaveAssigned(channel))
        m_listDisplayChannels.push_back(channel);
}

bool CYVODecoderAdapter::HaveAssigned(int channel)
{
    QMutexLocker locker(&m_mutex);
    return FindDisplayChannel(channel) != m_listDisplayChannels.end();
}

void CYVODecoderAdapter::RemoveDisplayChannel(int channel)
{
    QMutexLocker locker(&m_mutex);
    const auto found = FindDisplayChannel(channel);
    if (found != m_listDisplayChannels.end())
        m_listDisplayChannels.erase(found);
}

std::list<int>::const_iterator CYVODecoderAdapter::FindDisplayChannel(int channel) const
{
    return std::find(m_listDisplayChannels.begin(), m_listDisplayChannels.end(), channel);
}

void CYVODecoderAdapter::ClearDisplayChannels()
{
    QMutexLocker locker(&m_mutex);
    m_listDisplayChannels.clear();
}

int CYVODecoderAdapter::GetFirstDisplayChannel()
{
    QMutexLocker locker(&m_mutex);
    return m_listDisplayChannels.empty() ? -1 : m_listDisplayChannels.front();
}
