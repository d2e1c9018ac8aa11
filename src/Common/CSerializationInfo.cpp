#include "CSerializationInfo.h"

#include <array>

namespace {

struct EscapePair
{
    QLatin1String plain;
    QLatin1String escaped;
};

// "&" goes first so that the ampersands of the later replacements stay as they are.
const std::array<EscapePair, 4> kEscapes = {{
    {QLatin1String("&"), QLatin1String("&amp;")},
    {QLatin1String("\""), QLatin1String("&quot;")},
    {QLatin1String("<"), QLatin1String("&lt;")},
    {QLatin1String(">"), QLatin1String("&gt;")},
}};

} // namespace

const QString CSerializationInfo::kListValueKey = QStringLiteral("Value");

CSerializationInfo::~CSerializationInfo()
{
    // Frees the owned nodes without recursion, so long or deep trees cannot exhaust the stack.
    std::vector<CSerializationInfo*> pending;
    auto adopt = [&pending](CSerializationInfo* node) {
        if (node->m_pNext)
            pending.push_back(node->m_pNext);
        if (node->m_pFirstChild)
            pending.push_back(node->m_pFirstChild);
        node->m_pNext = nullptr;
        node->m_pFirstChild = nullptr;
    };
    adopt(this);
    while (!pending.empty()) {
        CSerializationInfo* node = pending.back();
        pending.pop_back();
        adopt(node);
        delete node;
    }
}

QString CSerializationInfo::Escape(const QString& text)
{
    QString result = text;
    for (const EscapePair& pair : kEscapes)
        result.replace(pair.plain, pair.escaped);
    return result;
}

QString CSerializationInfo::Unescape(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size();) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const EscapePair& pair : kEscapes) {
                if (QStringRef(&text, i, qMin(pair.escaped.size(), text.size() - i)) == pair.escaped) {
                    result.append(pair.plain);
                    i += pair.escaped.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            result.append(text.at(i++));
    }
    return result;
}

int CSerializationInfo::GetKeyIndex(const QString& key) const
{
    return m_keys.indexOf(key);
}

void CSerializationInfo::GetKeyValues(KeyValueList* pairs) const
{
    if (!pairs)
        return;
    for (int i = 0; i < m_keys.size(); ++i)
        pairs->emplace_back(m_keys.at(i), Unescape(m_values.at(i)));
}

CSerializationInfo* CSerializationInfo::GetOrAddChild()
{
    if (!m_pFirstChild) {
        m_pFirstChild = new CSerializationInfo;
        m_pFirstChild->m_pParent = this;
        m_pFirstChild->m_nDepth = m_nDepth + 1;
    }
    return m_pFirstChild;
}

CSerializationInfo* CSerializationInfo::GetOrAddNext()
{
    if (!m_pNext) {
        m_pNext = new CSerializationInfo;
        m_pNext->m_pPrevious = this;
        m_pNext->m_nDepth = m_nDepth;
    }
    return m_pNext;
}

void CSerializationInfo::SetInt(const QString& key, int value)
{
    SetValueCore(key, QString::number(value));
}

void CSerializationInfo::Setulong(const QString& key, quint64 value)
{
    SetValueCore(key, QString::number(value));
}

void CSerializationInfo::SetInt64(const QString& key, qint64 value)
{
    SetValueCore(key, QString::number(value));
}

void CSerializationInfo::SetDouble(const QString& key, double value)
{
    SetValueCore(key, QString::number(value, 'g', 6));
}

void CSerializationInfo::SetFloat(const QString& key, float value)
{
    SetDouble(key, static_cast<double>(value));
}

void CSerializationInfo::SetBool(const QString& key, int value)
{
    SetValueCore(key, value != 0 ? QStringLiteral("true") : QStringLiteral("false"));
}

void CSerializationInfo::SetByte(const QString& key, quint8 value)
{
    SetValueCore(key, QString::number(value));
}

void CSerializationInfo::SetString(const QString& key, const QString& value)
{
    SetValueCore(key, value);
}

void CSerializationInfo::SetValue(const QString& key, const QString& value)
{
    SetValueCore(key, value);
}

void CSerializationInfo::SetValueCore(const QString& key, const QString& value)
{
    m_keys.append(key);
    m_values.append(Escape(value));
}

const QString* CSerializationInfo::FindValue(const QString& key) const
{
    const int index = GetKeyIndex(key);
    return index < 0 ? nullptr : &m_values.at(index);
}

int CSerializationInfo::GetInt(const QString& key, int defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? text->toInt(nullptr, 10) : defaultValue;
}

quint64 CSerializationInfo::Getulong(const QString& key, quint64 defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? text->toULongLong(nullptr, 10) : defaultValue;
}

qint64 CSerializationInfo::GetInt64(const QString& key, qint64 defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? text->toLongLong(nullptr, 10) : defaultValue;
}

double CSerializationInfo::GetDouble(const QString& key, double defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? text->toDouble() : defaultValue;
}

float CSerializationInfo::GetFloat(const QString& key, float defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? static_cast<float>(text->toDouble()) : defaultValue;
}

bool CSerializationInfo::GetBool(const QString& key, bool defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? *text == QLatin1String("true") : defaultValue;
}

quint8 CSerializationInfo::GetByte(const QString& key, quint8 defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? static_cast<quint8>(text->toInt(nullptr, 10) & 0xFF) : defaultValue;
}

QString CSerializationInfo::GetString(const QString& key, const QString& defaultValue) const
{
    const QString* text = FindValue(key);
    return text ? Unescape(*text) : defaultValue;
}
