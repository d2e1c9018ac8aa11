#include "CHttp.h"

namespace Corvix {

namespace {

const char kBoundary[] = "MULTI-PARTS-FORM-DATA-BOUNDARY";

} // namespace

bool CHttp::Connect(const char* host, int port)
{
    m_host = QString::fromUtf8(host ? host : "");
    m_port = port;
    return true;
}

void CHttp::Disconnect()
{
    m_host.clear();
    m_port = 0;
}

bool CHttp::PostFile(const char*, const char*, const char* fileName, CBuffer&, QString&, QString&, bool, bool)
{
    ComposeForm(fileName);
    return false;
}

bool CHttp::RecvReply(void*, QString& header, QString& body)
{
    header.clear();
    body.clear();
    return false;
}

CHttp::FormTexts CHttp::ComposeForm(const char* fileName)
{
    const QByteArray name = fileName ? QByteArray(fileName) : QByteArray();
    FormTexts texts;
    texts.transferEncoding = "Content-Transfer-Encoding: binary\r\n";
    texts.contentType = QByteArray("Content-Type: multipart/form-data; boundary=") + kBoundary + "\r\n";
    texts.partHeader = QByteArray("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name
        + "\"; filename=\"" + name + "\"\r\nContent-Type: text/plain\r\n\r\n";
    texts.trailer = QByteArray("\r\n--") + kBoundary + "\r\n";
    return texts;
}

} // namespace Corvix
