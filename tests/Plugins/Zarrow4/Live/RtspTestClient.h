#pragma once

#include "CRTSPManager.h"
#include "FrameCollector.h"
#include "NOTIFY_CALLBACK.h"

#include <QThread>

#include <memory>

// An RTSP client of the kind on its manager thread, opened on 127.0.0.1/stream1 of the
// port; its frames go to the collector, its messages to the callback. The tunnel goes to the
// web port, the same port unless given.
inline std::unique_ptr<CRTSPManager> OpenTestClient(FrameCollector& frames, quint16 port,
                                                    YVO_RTSP::Transport transport, const char* user,
                                                    const char* password, int kind = 0,
                                                    NOTIFY_CALLBACK* messages = nullptr, quint16 webPort = 0)
{
    auto manager = std::make_unique<CRTSPManager>(kind);
    while (!manager->IsInitialized())
        QThread::msleep(1);
    manager->SetNotifyStreamFunction([&frames](_YVOSTREAMDATA* frame) { frames.AddFrame(frame); });
    manager->SetNotifyMsgFunction(messages);
    const QByteArray url = "127.0.0.1/stream1";
    YVO_RTSP::_RTSP_CONN_PARAM param;
    param.url = url.constData();
    param.port = port;
    param.httpPort = webPort ? webPort : port;
    param.user = user;
    param.password = password;
    param.transport = transport;
    manager->Open(&param);
    return manager;
}
