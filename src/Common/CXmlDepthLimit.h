#pragma once

#include <QByteArray>
#include <QString>

class QXmlStreamReader;

// XML from outside is built into a DOM only when it nests elements no deeper than a fixed
// bound, far above what any device or file of ours nests: the DOM's parser, copy and
// destruction recurse once per level, so a deep enough document overflows the stack.
class CXmlDepthLimit
{
public:
    static constexpr int kMaxDepth = 256;

    // Empty when the rest of the reader's input is well-formed and nests no deeper than
    // maxDepth; otherwise where and why it is not ("line 3, column 7: ..."). Reads as a
    // stream, without recursion, and stops at the first level too deep.
    static QString Fault(QXmlStreamReader& reader, int maxDepth = kMaxDepth);
    static QString Fault(const QByteArray& text, int maxDepth = kMaxDepth);
};
