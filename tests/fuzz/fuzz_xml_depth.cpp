#include "CXmlDepthLimit.h"

#include <QDomDocument>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBound = 8;   // low, so that the fuzzer's short inputs reach it

// How deep the DOM nests its nodes, without recursion.
int Depth(const QDomNode& root)
{
    int deepest = 0;
    std::vector<std::pair<QDomNode, int>> open{{root, 0}};
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            open.emplace_back(child, depth + (child.isElement() ? 1 : 0));
    }
    return deepest;
}

} // namespace

// Any text from outside: the nesting check never takes a document for shallower than the
// DOM that its reader then builds from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    if (!CXmlDepthLimit::Fault(text, kBound).isEmpty())
        return 0;
    QDomDocument document;
    if (document.setContent(text, false) && Depth(document) > kBound)
        abort();
    return 0;
}
