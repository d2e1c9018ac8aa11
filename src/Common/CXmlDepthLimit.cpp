#include "CXmlDepthLimit.h"

#include <QTextCodec>

#include <algorithm>

namespace {

bool StartsAt(QStringView text, int at, QLatin1String literal)
{
    return text.mid(at).startsWith(literal);
}

// The index after the literal, or the end when it does not come.
int SkipPast(QStringView text, int at, QLatin1String literal)
{
    for (; at < text.size(); ++at) {
        if (StartsAt(text, at, literal))
            return at + literal.size();
    }
    return int(text.size());
}

// The index of the first of the characters outside quotes, or the end.
int FindOutsideQuotes(QStringView text, int at, QLatin1String characters)
{
    QChar quote;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (std::find(characters.begin(), characters.end(), c.toLatin1()) != characters.end()) {
            return at;
        }
    }
    return int(text.size());
}

// The index after the '>' that ends the tag or declaration, quoted values skipped.
int SkipTag(QStringView text, int at)
{
    return std::min(FindOutsideQuotes(text, at, QLatin1String(">")) + 1, int(text.size()));
}

int SkipSpace(QStringView text, int at)
{
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}

bool IsNameStart(QChar c)
{
    return c.unicode() >= 0x80 || c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
}

bool IsNameChar(QChar c)
{
    return IsNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// The index after the name that starts at text[at] (at itself when none does).
int NameEnd(QStringView text, int at)
{
    while (at < text.size() && IsNameChar(text[at]))
        ++at;
    return at;
}

// The name of a reference that starts at text[at] ('&' or '%'), empty unless it ends in ';'.
QStringView ReferenceName(QStringView text, int at)
{
    const int end = NameEnd(text, at + 1);
    if (end == at + 1 || end >= text.size() || text[end] != QLatin1Char(';'))
        return {};
    return text.mid(at + 1, end - at - 1);
}

// The longest character reference: "&#x10FFFF;".
constexpr int kCharacterReferenceLength = 10;

// An entity's value with its character references replaced, as its replacement text is: a
// "&#60;" there is markup when the entity is used.
QString ExpandedCharacters(QStringView value)
{
    QString text;
    for (int at = 0; at < value.size(); ++at) {
        if (StartsAt(value, at, QLatin1String("&#"))) {
            const int length = int(value.mid(at, kCharacterReferenceLength).indexOf(QLatin1Char(';')));
            const bool hex = length > 3 && value[at + 2] == QLatin1Char('x');
            const int digits = hex ? 3 : 2;
            bool ok = false;
            const uint code = length > digits ? value.mid(at + digits, length - digits).toString().toUInt(&ok, hex ? 16 : 10) : 0;
            if (ok && code <= 0x10FFFF) {
                text += QString::fromUcs4(&code, 1);
                at += length;
                continue;
            }
        }
        text += value[at];
    }
    return text;
}

} // namespace

CXmlDepthLimit::CXmlDepthLimit(int maxDepth) : m_maxDepth(maxDepth)
{
}

QString CXmlDepthLimit::Fault(const QByteArray& text, int maxDepth)
{
    return Fault(Decoded(text), maxDepth);
}

QString CXmlDepthLimit::Fault(const QString& text, int maxDepth)
{
    CXmlDepthLimit check(maxDepth);
    const Reach reach = check.Walk(text, 0, 0);
    if (check.m_tooLarge)
        return QStringLiteral("parameter entities bring in more than %1 characters").arg(kMaxBrought);
    return reach.tooDeep < 0 ? QString() : Where(text, reach.tooDeep, maxDepth);
}

// Markup is ASCII in every encoding but the UTF-16 and UTF-32 forms, which the DOM's reader
// recognises by their byte-order mark or by the zero bytes around the first '<'.
QString CXmlDepthLimit::Decoded(const QByteArray& text)
{
    if (const QTextCodec* codec = QTextCodec::codecForUtfText(text, nullptr))
        return codec->toUnicode(text);
    const char* name = nullptr;
    if (text.startsWith(QByteArray("\0\0\0<", 4)))
        name = "UTF-32BE";
    else if (text.startsWith(QByteArray("<\0\0\0", 4)))
        name = "UTF-32LE";
    else if (text.startsWith(QByteArray("\0<", 2)))
        name = "UTF-16BE";
    else if (text.startsWith(QByteArray("<\0", 2)))
        name = "UTF-16LE";
    const QTextCodec* codec = name ? QTextCodec::codecForName(name) : nullptr;
    return codec ? codec->toUnicode(text) : QString::fromLatin1(text);
}

QString CXmlDepthLimit::Where(QStringView text, int at, int maxDepth)
{
    const QStringView before = text.left(at);
    const int line = int(before.count(QLatin1Char('\n'))) + 1;
    const int column = at - int(before.lastIndexOf(QLatin1Char('\n')));
    return QStringLiteral("line %1, column %2: elements nested deeper than %3 levels").arg(line).arg(column).arg(maxDepth);
}

CXmlDepthLimit::Reach CXmlDepthLimit::Walk(QStringView text, int level, int entities)
{
    const int start = level;
    Reach reach;
    reach.highest = level;
    int at = 0;
    while (at < text.size() && reach.tooDeep < 0) {
        const QChar c = text[at];
        if (c == QLatin1Char('&')) {
            at = Reference(text, at, entities, &level, &reach);
        } else if (c != QLatin1Char('<')) {
            ++at;
        } else if (StartsAt(text, at, QLatin1String("<!--"))) {
            at = SkipPast(text, at + 4, QLatin1String("-->"));
        } else if (StartsAt(text, at, QLatin1String("<![CDATA["))) {
            at = SkipPast(text, at + 9, QLatin1String("]]>"));
        } else if (StartsAt(text, at, QLatin1String("<?"))) {
            at = SkipPast(text, at + 2, QLatin1String("?>"));
        } else if (entities == 0 && StartsAt(text, at, QLatin1String("<!DOCTYPE"))) {
            at = Doctype(text, at + 9);
        } else if (StartsAt(text, at, QLatin1String("<!"))) {
            at = SkipTag(text, at + 2);
        } else if (StartsAt(text, at, QLatin1String("</"))) {
            at = SkipTag(text, at + 2);
            --level;
        } else if (at + 1 < text.size() && IsNameStart(text[at + 1])) {
            if (level + 1 > m_maxDepth) {
                reach.tooDeep = at;
                break;
            }
            const int end = SkipTag(text, at + 1);
            const bool empty = text[end - 1] == QLatin1Char('>') && text[end - 2] == QLatin1Char('/');
            reach.highest = std::max(reach.highest, level + 1);
            level += empty ? 0 : 1;
            at = end;
        } else {
            ++at;
        }
    }
    reach.end = level - start;
    reach.highest -= start;
    return reach;
}

int CXmlDepthLimit::Reference(QStringView text, int at, int entities, int* level, Reach* reach)
{
    // A character reference, a bare '&' or a name without ';' brings no markup.
    const QString name = ReferenceName(text, at).toString();
    if (name.isEmpty())
        return at + 1;
    const int end = at + 1 + int(name.size());
    if (!m_entities.contains(name))
        return end + 1;
    // References nested past the bound count as too deep, whatever they bring.
    const Reach inner = entities < m_maxDepth ? EntityReach(name, entities + 1) : Reach{0, 0, 0};
    if (inner.tooDeep >= 0 || *level + inner.highest > m_maxDepth) {
        reach->tooDeep = at;
        return end + 1;
    }
    reach->highest = std::max(reach->highest, *level + inner.highest);
    *level += inner.end;
    return end + 1;
}

CXmlDepthLimit::Reach CXmlDepthLimit::EntityReach(const QString& name, int entities)
{
    const auto known = m_reaches.constFind(name);
    if (known != m_reaches.cend())
        return *known;
    // An entity that refers to itself brings nothing: the reader refuses it.
    if (m_walking.contains(name))
        return Reach();
    m_walking.insert(name);
    const QString value = m_entities.value(name);
    const Reach reach = Walk(value, 0, entities);
    m_walking.remove(name);
    m_reaches.insert(name, reach);
    return reach;
}

int CXmlDepthLimit::Doctype(QStringView text, int at)
{
    at = FindOutsideQuotes(text, at, QLatin1String(">["));
    if (at >= text.size() || text[at] == QLatin1Char('>'))
        return std::min(at + 1, int(text.size()));
    at = Subset(text, at + 1);
    return at < text.size() ? SkipTag(text, at + 1) : at;
}

int CXmlDepthLimit::Subset(QStringView text, int at)
{
    while (at < text.size() && !m_tooLarge) {
        if (text[at] == QLatin1Char(']'))
            return at;
        if (StartsAt(text, at, QLatin1String("<!--")))
            at = SkipPast(text, at + 4, QLatin1String("-->"));
        else if (StartsAt(text, at, QLatin1String("<?")))
            at = SkipPast(text, at + 2, QLatin1String("?>"));
        else if (StartsAt(text, at, QLatin1String("<!ENTITY")))
            at = EntityDeclaration(text, at + 8);
        else if (text[at] == QLatin1Char('%'))
            at = ParameterReference(text, at);
        else if (text[at] == QLatin1Char('<'))
            at = SkipTag(text, at + 1);
        else
            ++at;
    }
    return int(text.size());
}

int CXmlDepthLimit::ParameterReference(QStringView text, int at)
{
    const QString name = ReferenceName(text, at).toString();
    if (name.isEmpty())
        return at + 1;
    const QString walking = QLatin1Char('%') + name;
    const auto known = m_parameters.constFind(name);
    // One that refers to itself brings nothing: the reader refuses it.
    if (known != m_parameters.cend() && !m_walking.contains(walking) && Bring(known->size())) {
        const QString value = *known;
        m_walking.insert(walking);
        // A ']' in the value does not end the subset it is read into.
        for (int inner = 0; inner < value.size(); inner = Subset(value, inner) + 1) {
        }
        m_walking.remove(walking);
    }
    return at + 2 + int(name.size());
}

int CXmlDepthLimit::EntityDeclaration(QStringView text, int at)
{
    at = SkipSpace(text, at);
    const bool parameter = at < text.size() && text[at] == QLatin1Char('%');
    if (parameter)
        at = SkipSpace(text, at + 1);
    const int nameStart = at;
    at = NameEnd(text, at);
    const QString name = text.mid(nameStart, at - nameStart).toString();
    at = SkipSpace(text, at);
    if (!name.isEmpty() && at < text.size() && (text[at] == QLatin1Char('"') || text[at] == QLatin1Char('\''))) {
        const QChar quote = text[at];
        int close = at + 1;
        while (close < text.size() && text[close] != quote)
            ++close;
        // The first declaration of a name binds it.
        QHash<QString, QString>& declared = parameter ? m_parameters : m_entities;
        if (!declared.contains(name))
            declared.insert(name, ExpandedCharacters(WithParameters(text.mid(at + 1, close - at - 1))));
        at = close + 1;
    }
    return SkipTag(text, at);
}

QString CXmlDepthLimit::WithParameters(QStringView literal)
{
    QString value;
    for (int at = 0; at < literal.size(); ++at) {
        const QStringView name = literal[at] == QLatin1Char('%') ? ReferenceName(literal, at) : QStringView();
        const auto known = name.isEmpty() ? m_parameters.cend() : m_parameters.constFind(name.toString());
        if (known != m_parameters.cend() && Bring(known->size())) {
            value += *known;
            at += int(name.size()) + 1;
        } else {
            value += literal[at];
        }
    }
    return value;
}

bool CXmlDepthLimit::Bring(int characters)
{
    if (m_tooLarge)
        return false;
    m_brought += characters;
    m_tooLarge = m_brought > kMaxBrought;
    return !m_tooLarge;
}
