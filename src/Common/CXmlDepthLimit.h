#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

// XML from outside is built into a DOM only when it nests elements no deeper than a fixed
// bound, far above what any device or file of ours nests: the DOM's parser, copy and
// destruction recurse once per level, so a deep enough document overflows the stack.
//
// The check reads the markup alone, as the DOM's reader will see it (elements brought in by
// internal entities included), and judges nothing else: whatever else is wrong with a text is
// left to that reader, which takes much that a strict parser refuses (prefixes never declared,
// wrong encoding labels, control characters, undeclared entities).
class CXmlDepthLimit
{
public:
    static constexpr int kMaxDepth = 256;
    // What parameter entities may bring into a document type in all: the DOM's reader builds
    // any amount from a short text, so a text past it is refused too.
    static constexpr int kMaxBrought = 1 << 22;

    // Empty unless the text nests elements deeper than maxDepth; then where ("line 3, column 7:
    // elements nested deeper than 256 levels"), or that its parameter entities bring in too
    // much. Without recursion, and it stops at the first level too deep.
    static QString Fault(const QByteArray& text, int maxDepth = kMaxDepth);
    static QString Fault(const QString& text, int maxDepth = kMaxDepth);

private:
    // What a run of content does to the level of nesting: where it ends and the highest level
    // it reaches, each counted from where it starts; tooDeep at the index where it passed the bound.
    struct Reach {
        int end = 0;
        int highest = 0;
        int tooDeep = -1;
    };

    explicit CXmlDepthLimit(int maxDepth);

    // The markup of text from level; entities tells how many references lead to it.
    Reach Walk(QStringView text, int level, int entities);
    // A reference at text[at] ('&'): the index after it; changes level and reach.
    int Reference(QStringView text, int at, int entities, int* level, Reach* reach);
    Reach EntityReach(const QString& name, int entities);
    // A document type declaration from text[at] ("<!DOCTYPE"): the index after it; keeps its entities.
    int Doctype(QStringView text, int at);
    // The declarations of an internal subset from text[at]: the index of the ']' after them, or the end.
    int Subset(QStringView text, int at);
    // A reference at text[at] ('%') in a subset: the index after it; its value is read as subset.
    int ParameterReference(QStringView text, int at);
    int EntityDeclaration(QStringView text, int at);
    // An entity's literal with the parameter entities it refers to in place, as the reader reads it.
    QString WithParameters(QStringView literal);
    // Counts characters that parameter entities bring in: false once they are too many.
    bool Bring(int characters);

    static QString Decoded(const QByteArray& text);
    static QString Where(QStringView text, int at, int maxDepth);

    const int m_maxDepth;
    QHash<QString, QString> m_entities;   // internal general entities: name, replacement text
    QHash<QString, QString> m_parameters; // internal parameter entities: name, replacement text
    QHash<QString, Reach> m_reaches;
    QSet<QString> m_walking;              // entities being read; parameter entities as "%name"
    int m_brought = 0;
    bool m_tooLarge = false;
};
