#include "HttpReplyParser.h"

namespace BasisHttp {

namespace {
constexpr int kMaxLineBytes = 1024;   // a chunk-size or trailer line
constexpr int kMaxChunkDigits = 8;

bool isDigits(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The lower-case tokens of a comma-separated field such as Connection or Transfer-Encoding.
QList<QByteArray> tokens(const QByteArray& value)
{
    QList<QByteArray> result;
    for (const QByteArray& token : value.split(','))
        result << token.trimmed().toLower();
    return result;
}

// "HTTP/1.x SSS reason": the status, or 0; *minor gets x.
int statusOf(const QByteArray& line, int* minor)
{
    if (line.size() < 12 || !line.startsWith("HTTP/1.") || line[7] < '0' || line[7] > '9' || line[8] != ' ')
        return 0;
    const QByteArray code = line.mid(9, 3);
    if (!isDigits(code) || (line.size() > 12 && line[12] != ' '))
        return 0;
    const int status = code.toInt();
    *minor = line[7] - '0';
    return status >= 100 && status <= 599 ? status : 0;
}
}  // namespace

HttpReplyParser::HttpReplyParser(int maxBodyBytes) : m_maxBody(maxBodyBytes) {}

HttpReplyParser::State HttpReplyParser::feed(const char* data, int size)
{
    if (size <= 0)
        return m_state;
    if (m_state != State::Reading) {
        m_trailing = true;
        return m_state;
    }
    m_pending.append(data, size);
    while (m_state == State::Reading && step()) {
    }
    // Consumed bytes go once per feed, not once per chunk: a reply of many tiny chunks costs
    // no more than its size.
    m_pending.remove(0, m_offset);
    m_offset = 0;
    return m_state;
}

HttpReplyParser::State HttpReplyParser::close()
{
    if (m_state == State::Reading) {
        if (m_stage == Stage::ToClose)
            m_state = State::Done;
        else
            fail(State::Bad);
    }
    return m_state;
}

QByteArray HttpReplyParser::join(const QList<QPair<QByteArray, QByteArray>>& fields, const QByteArray& name)
{
    QList<QByteArray> values;
    for (const auto& field : fields) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            values << field.second;
    }
    return values.join(", ");
}

bool HttpReplyParser::reusable() const
{
    return m_state == State::Done && m_persistent && !m_trailing && m_stage == Stage::Finished;
}

bool HttpReplyParser::step()
{
    switch (m_stage) {
    case Stage::Head:
        return readHead();
    case Stage::Length:
    case Stage::ChunkData: {
        const int size = int(qMin<qint64>(m_left, available()));
        if (size == 0)
            return false;
        if (!appendBody(size))
            return false;
        m_left -= size;
        if (m_left == 0)
            m_stage = m_stage == Stage::Length ? Stage::Finished : Stage::ChunkEnd;
        return true;
    }
    case Stage::ChunkSize:
        return readChunkSize();
    case Stage::ChunkEnd:
        if (available() < 2)
            return false;
        if (m_pending[m_offset] != '\r' || m_pending[m_offset + 1] != '\n') {
            fail(State::Bad);
            return false;
        }
        m_offset += 2;
        m_stage = Stage::ChunkSize;
        return true;
    case Stage::Trailer:
        return readTrailer();
    case Stage::ToClose:
        appendBody(available());
        return false;
    case Stage::Finished:
        m_trailing = m_trailing || available() > 0;
        m_offset = m_pending.size();
        m_state = State::Done;
        return false;
    }
    return false;
}

bool HttpReplyParser::readHead()
{
    const int found = m_pending.indexOf("\r\n\r\n", m_offset);
    const int end = found < 0 ? -1 : found - m_offset;
    if (end < 0 || end + 4 > kMaxHeadBytes) {
        if (end >= 0 || available() > kMaxHeadBytes)
            fail(State::Bad);
        return false;
    }
    const QList<QByteArray> lines = m_pending.mid(m_offset, end).split('\n');
    m_offset += end + 4;
    int minor = 0;
    const QByteArray statusLine = lines.first().chopped(lines.first().endsWith('\r') ? 1 : 0);
    m_status = statusOf(statusLine, &minor);
    m_reason = statusLine.mid(13);
    if (m_status == 0 || lines.size() - 1 > kMaxFields) {
        fail(State::Bad);
        return false;
    }
    m_fields.clear();
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const int colon = line.indexOf(':');
        const QByteArray name = line.left(colon);
        if (colon <= 0 || name.contains(' ') || name.contains('\t') || line.contains('\0')) {
            fail(State::Bad);
            return false;
        }
        m_fields.append({name, line.mid(colon + 1).trimmed()});
    }
    const QList<QByteArray> connection = tokens(header("Connection"));
    m_persistent = minor >= 1 ? !connection.contains("close") : connection.contains("keep-alive");
    // An interim answer (100 Continue) is followed by the real one.
    if (m_status < 200) {
        m_status = 0;
        return true;
    }
    startBody();
    return m_state == State::Reading;
}

void HttpReplyParser::startBody()
{
    const QByteArray encoding = header("Transfer-Encoding");
    const QByteArray length = header("Content-Length");
    if (m_status == 204 || m_status == 304) {
        m_stage = Stage::Finished;
    } else if (!encoding.isEmpty()) {
        if (tokens(encoding).constLast() != "chunked")
            fail(State::Bad);
        m_stage = Stage::ChunkSize;
    } else if (!length.isEmpty()) {
        if (!isDigits(length) || length.size() > 12) {
            fail(State::Bad);
            return;
        }
        m_left = length.toLongLong();
        if (m_left > m_maxBody)
            fail(State::TooLarge);
        m_stage = m_left == 0 ? Stage::Finished : Stage::Length;
    } else {
        m_persistent = false;
        m_stage = Stage::ToClose;
    }
}

bool HttpReplyParser::readChunkSize()
{
    QByteArray line;
    if (!takeLine(&line))
        return false;
    const int extension = line.indexOf(';');
    const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
    bool ok = false;
    const qint64 size = digits.size() <= kMaxChunkDigits ? digits.toLongLong(&ok, 16) : 0;
    if (!ok || size < 0 || digits.startsWith('+') || digits.startsWith('-')) {
        fail(State::Bad);
        return false;
    }
    if (m_body.size() + size > m_maxBody) {
        fail(State::TooLarge);
        return false;
    }
    m_left = size;
    m_stage = size == 0 ? Stage::Trailer : Stage::ChunkData;
    return true;
}

bool HttpReplyParser::readTrailer()
{
    QByteArray line;
    if (!takeLine(&line))
        return false;
    m_trailerBytes += line.size() + 2;
    if (m_trailerBytes > kMaxHeadBytes) {
        fail(State::Bad);
        return false;
    }
    if (line.isEmpty())
        m_stage = Stage::Finished;
    return true;
}

bool HttpReplyParser::takeLine(QByteArray* line)
{
    const int found = m_pending.indexOf('\n', m_offset);
    const int end = found < 0 ? -1 : found - m_offset;
    if (end < 0 || end > kMaxLineBytes) {
        if (end >= 0 || available() > kMaxLineBytes)
            fail(State::Bad);
        return false;
    }
    *line = m_pending.mid(m_offset, end > 0 && m_pending[found - 1] == '\r' ? end - 1 : end);
    m_offset += end + 1;
    return true;
}

bool HttpReplyParser::appendBody(int size)
{
    if (m_body.size() + qint64(size) > m_maxBody) {
        fail(State::TooLarge);
        return false;
    }
    m_body.append(m_pending.constData() + m_offset, size);
    m_offset += size;
    return true;
}

}  // namespace BasisHttp
