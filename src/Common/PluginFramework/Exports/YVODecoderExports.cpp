/*
 * Lets the host drive a decoder object through an opaque handle. Each function turns the handle
 * back into a CYVODecoderBase with DecoderOf and forwards the call; for a null handle, or an
 * object of another interface type, nothing is called and the result is 0, false or null. Some
 * functions take the handle as an integer and go through the same conversion. The type check reads
 * the object itself, so the handle must not have been closed yet.
 */
#include "CYVODecoderBase.h"
#include "CXmlSerializer.h"
#include "CYVODecoderFilterParam.h"
#include "YVOExport.h"

#include <QString>

namespace {

// A void pointer carries no type, so it must first be cast to CYVOBase, the type the factory
// turned into the handle. Only then can dynamic_cast test for a decoder; a direct static_cast to
// CYVODecoderBase would skip that test.
CYVODecoderBase* DecoderOf(const void* handle)
{
    return handle ? dynamic_cast<CYVODecoderBase*>(static_cast<CYVOBase*>(const_cast<void*>(handle))) : nullptr;
}

// The value is brought to pointer width before the cast, and the pointer overload does the rest,
// so 0 ends as null.
CYVODecoderBase* DecoderOf(unsigned long long handle)
{
    return DecoderOf(reinterpret_cast<void*>(static_cast<uintptr_t>(handle)));
}

} // namespace

YVO_EXPORT void YVODECODER_SetCSPType(void* handle, YVO_CSP_TYPE type)
{
    if (CYVODecoderBase* decoder = DecoderOf(handle))
        decoder->SetCSPType(type);
}

YVO_EXPORT YVO_CSP_TYPE YVODECODER_GetCSPType(void* handle)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    // Without a decoder the result is the raw value 0 cast to the enum.
    return decoder ? decoder->GetCSPType() : YVO_CSP_TYPE(0);
}

// Applies the filters in the order they were parsed, so of two entries with the same type the
// later one is applied last. The result is 1 when the text held at least one filter, even if it
// only switched that filter off, and 0 for no decoder, a failed parse or an empty list.
YVO_EXPORT int YVODECODER_EnableFilter(void* handle, const QString& xml)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    CYVODecoderFilterParam filters;
    // The decoder is tested first, so the text is not parsed when there is nothing to apply it to.
    if (!decoder || !CXmlSerializer::FromXml(xml, &filters))
        return 0;
    for (const std::unique_ptr<_YVOFILTERBASE>& filter : filters.Filters())
        decoder->EnableFilter(filter->bEnable, YVO_DECODER_FILTER_TYPE(filter->nType), nullptr);
    return filters.Filters().empty() ? 0 : 1;
}

YVO_EXPORT bool YVODECODER_Decode(void* handle, _YVOSTREAMDATA* frame, _YVODECODEDATA* decoded)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder && decoder->Decode(frame, decoded);
}

YVO_EXPORT CDecoderInterface* YVODECODER_GetDecoderInterface(void* handle)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    // This is the decoder object seen through another base: its address may differ from the
    // handle's, it ends with the handle, and it must not be passed back as a handle.
    return decoder ? decoder->GetDecoderInterface() : nullptr;
}

YVO_EXPORT bool YVODECODER_Process(void* handle, _YVOSTREAMDATA* frame)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder && decoder->Process(frame);
}

// The handle is an integer here but a pointer in YVODECODER_IsEnabledHW, so a caller must follow
// each signature separately.
YVO_EXPORT void YVODECODER_EnableHW(unsigned long long handle, bool on)
{
    if (CYVODecoderBase* decoder = DecoderOf(handle))
        decoder->EnableHW(on);
}

YVO_EXPORT bool YVODECODER_IsEnabledHW(void* handle)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder && decoder->IsEnabledHW();
}

YVO_EXPORT int YVODECODER_AddCallbackFunction(unsigned long long handle, unsigned int id, CVistrel* display,
                                              unsigned int channel)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder ? decoder->AddCallbackFunction(id, display, channel) : 0;
}

YVO_EXPORT int YVODECODER_UpdateCallbackFunction(unsigned long long handle, unsigned int id, CVistrel* display,
                                                 unsigned int channel)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder ? decoder->UpdateCallbackFunction(id, display, channel) : 0;
}

YVO_EXPORT int YVODECODER_RemoveCallbackFunction(unsigned long long handle, unsigned int id, CVistrel* display,
                                                 unsigned int channel, bool flag)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder ? decoder->RemoveCallbackFunction(id, display, channel, flag) : 0;
}

YVO_EXPORT int YVODECODER_RemoveCallbackFunctionAll(unsigned long long handle, bool flag)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    // As with the other callback functions, 0 also covers the case that the handle is no decoder.
    return decoder ? decoder->RemoveCallbackFunctionAll(flag) : 0;
}

YVO_EXPORT void YVODECODER_SetVideoFilterOption(void* handle, const char* option)
{
    // std::string cannot be built from a null char pointer, so null becomes an empty option.
    if (CYVODecoderBase* decoder = DecoderOf(handle))
        decoder->SetVideoFilterOption(option ? std::string(option) : std::string());
}

YVO_EXPORT int YVODECODER_SetFisheyeControl(void* handle, _YVO_FISHEYE_CONTROL* control)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder ? decoder->SetFisheyeControl(control) : 0;
}

YVO_EXPORT bool YVODECODER_GetFIsheyePositionFromPoint(void* handle, const QPoint& point, float* pan, float* tilt)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    return decoder && decoder->GetFIsheyePositionFromPoint(point, pan, tilt);
}

// The name under which the engine looks the same operation up.
YVO_EXPORT bool YVODECODER_GetPositionFromOutputVideoPoint(void* handle, const QPoint& point, float* pan, float* tilt)
{
    // Forwarding to the export above keeps both names on one behaviour.
    return YVODECODER_GetFIsheyePositionFromPoint(handle, point, pan, tilt);
}

YVO_EXPORT bool YVODECODER_GetImage(void* handle, int& format, unsigned char** data, int* length, bool copy,
                                    QSize* size)
{
    CYVODecoderBase* decoder = DecoderOf(handle);
    // Without a decoder, format, data, length and size keep the values the caller gave them.
    return decoder && decoder->GetImage(format, data, length, copy, size);
}
