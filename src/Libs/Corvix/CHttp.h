#pragma once

#include <QByteArray>
#include <QString>

namespace Corvix {

class CBuffer;

// The library's HTTP client object. It keeps an endpoint but transfers nothing: requests and
// uploads fail, replies read nothing, and PostFile only composes its multipart texts.
class CHttp
{
public:
    // The texts of a multipart form upload of one file.
    struct FormTexts
    {
        QByteArray transferEncoding;
        QByteArray contentType;
        QByteArray partHeader;
        QByteArray trailer;
    };

    CHttp() = default;
    virtual ~CHttp() { Disconnect(); }

    // Keeps host and port; no network activity.
    bool Connect(const char* host, int port);
    void Disconnect();
    void Init() { Disconnect(); }
    QString GetHost() const { return m_host; }
    int GetPort() const { return m_port; }

    bool RequestUri(const char*, const char*, const char*, QString&, QString&, bool, bool) { return false; }
    bool RequestUri(const char*, const char*, const char*, QString&, CBuffer&, bool, bool) { return false; }
    bool UploadFile(const char*, const char*, const char*, QString&, CBuffer&, bool, bool) { return false; }
    // Composes the form texts for the file name and sends nothing: false.
    bool PostFile(const char*, const char*, const char* fileName, CBuffer&, QString&, QString&, bool, bool);
    // Nothing is received: the texts become empty, and the answer is false.
    bool RecvReply(void* socket, QString& header, QString& body);
    bool RecvReply(void*, QString&, CBuffer&) { return false; }

    static FormTexts ComposeForm(const char* fileName);

private:
    QString m_host;
    int m_port = 0;
};

} // namespace Corvix
