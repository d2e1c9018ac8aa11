#include "CReplyHead.h"

#include "CStringLineParser.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char kHeadEnd[] = "\r\n\r\n";
constexpr int kHeadEndLength = 4;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number not above the limit; -1 for anything else (empty, signs, blanks inside, too large).
int BoundedNumber(const QByteArray& text, int limit)
{
    if (text.isEmpty())
        return -1;
    long long value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return -1;
        value = value * 10 + (c - '0');
        if (value > limit)
            return -1;
    }
    return static_cast<int>(value);
}

} // namespace

CReplyHead::State CReplyHead::Read(const char* data, std::size_t size)
{
    m_state = Incomplete;
    m_status = 0;
    m_headLength = 0;
    m_contentLength = 0;
    m_fields.clear();

    const int window = static_cast<int>(std::min<std::size_t>(size, kMaxHeadBytes));
    const int end = data ? CStringLineParser::FindBinary(data, window, kHeadEnd, kHeadEndLength) : -1;
    if (end < 0) {
        m_state = size >= static_cast<std::size_t>(kMaxHeadBytes) ? Refused : Incomplete;
        return m_state;
    }
    m_headLength = end + kHeadEndLength;
    // The field lines with their line ends, without the empty line; a NUL inside is no header.
    const std::string head(data, static_cast<std::size_t>(end) + 2);
    if (std::memchr(head.data(), '\0', head.size())) {
        m_state = Refused;
        return m_state;
    }
    m_state = ReadFields(head.c_str());
    if (m_state != Refused && size < static_cast<std::size_t>(GetReplyLength()))
        m_state = Incomplete;
    return m_state;
}

CReplyHead::State CReplyHead::ReadFields(const char* head)
{
    CStringLineParser parser(head);
    parser.ConsumeUntil(CStringLineParser::sEOLMask);
    m_status = StatusOf(QByteArray(parser.GetString()));
    while (parser.GoNextLine()) {
        parser.ConsumeUntil(CStringLineParser::sEOLMask);
        const QByteArray line(parser.GetString());
        const int colon = line.indexOf(':');
        if (colon > 0)
            m_fields.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    const QList<QByteArray> lengths = GetValues("Content-Length");
    if (lengths.isEmpty())
        return Complete;
    m_contentLength = BoundedNumber(lengths.first(), kMaxBodyBytes);
    if (m_contentLength < 0) {
        m_contentLength = 0;
        return Refused;
    }
    return Complete;
}

int CReplyHead::StatusOf(const QByteArray& line)
{
    const QByteArray protocol = line.left(5).toUpper();
    if (protocol != "HTTP/" && protocol != "RTSP/")
        return 0;
    int at = line.indexOf(' ');
    if (at < 0)
        return 0;
    while (at < line.size() && line[at] == ' ')
        ++at;
    if (line.size() - at < 3 || !IsDigit(line[at]) || !IsDigit(line[at + 1]) || !IsDigit(line[at + 2]))
        return 0;
    if (line.size() - at > 3 && line[at + 3] != ' ')
        return 0;
    return line.mid(at, 3).toInt();
}

QByteArray CReplyHead::GetValue(const QByteArray& name) const
{
    const QList<QByteArray> values = GetValues(name);
    return values.isEmpty() ? QByteArray() : values.first();
}

QList<QByteArray> CReplyHead::GetValues(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& field : m_fields) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            values.append(field.second);
    }
    return values;
}
