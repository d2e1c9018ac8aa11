#pragma once

#include <QString>
#include <QtGlobal>

// A URL split into its parts by QHttpRequest::ParseUrl.
struct _http_url
{
    QString host;
    quint16 port = 0;
    QString path;
    QString query;
    bool secure = false;
    bool bracketed = false;
};
