/*
 * Turns a well-formed XML document into variants with the oddities that devices send or that
 * strain a parser: wrong labels, undeclared names, stray bytes, deep nesting and entities that
 * expand to much more than their text. Each variant is a plain function from document to document,
 * and Cases pairs it with a name and a flag. AddRows feeds that list to a data-driven test. The
 * functions edit bytes by searching for markup, without parsing, so most of them rest on
 * RootContentStart finding the root's start tag.
 */
#include "CRealWorldXml.h"

#include <QTest>

namespace {

// An encoding label no codec knows, which some cameras send; the DOM reads such a text as UTF-8.
const QByteArray kUnknownLabel = "x-camera-charset";

// Where the root element's start tag ends: past the declaration, comments and document type.
int RootContentStart(const QByteArray& document)
{
    // Each '<' followed by '?' or '!' is skipped up to the next '>'. For "<?xml?><r>" the first
    // pass moves to 7, and the second finds the root there and returns 10, just behind its '>'.
    // Without any '<' the result is -1.
    int at = 0;
    for (;;) {
        at = document.indexOf('<', at);
        if (at < 0)
            return -1;
        const char next = at + 1 < document.size() ? document[at + 1] : '\0';
        if (next != '?' && next != '!')
            return document.indexOf('>', at) + 1;
        at = document.indexOf('>', at) + 1;
    }
}

// The two declarations of an entity of levels open elements and one that closes them.
QByteArray NestingDeclarations(int levels, char mark)
{
    // The quote is a parameter because these declarations may themselves stand inside a
    // double-quoted entity value, where they need single quotes.
    const QByteArray quote(1, mark);
    return "<!ENTITY open " + quote + QByteArray("<e>").repeated(levels) + quote + "><!ENTITY close " + quote
           + QByteArray("</e>").repeated(levels) + quote + ">";
}

// The document with a document type of these declarations before the root, whose content uses
// open and close twice each: only the entities nest it that deep.
QByteArray WithNestingEntities(const QByteArray& document, const QByteArray& declarations)
{
    const QByteArray type = "<!DOCTYPE root [" + declarations + "]>";
    // With 20 levels per entity, the two uses of open nest 40 elements inside n, and the two uses
    // of close end them again.
    QByteArray result = CRealWorldXml::WithFirstChild(document, "<n>&open;&open;&close;&close;</n>");
    // The child goes in first and the document type second. The declarations contain "<e>" tags,
    // which RootContentStart would take for the root if they were already there. Searching back
    // from the '>' of the root's start tag finds its '<', so the type lands after any XML
    // declaration.
    result.insert(result.lastIndexOf('<', RootContentStart(result) - 1), type);
    return result;
}

QByteArray WithNestingEntities(const QByteArray& document, int levels)
{
    return WithNestingEntities(document, NestingDeclarations(levels, '"'));
}

// The declarations of open and close made by a parameter entity.
QByteArray WithNestingEntitiesThroughParameter(const QByteArray& document, int levels)
{
    // The general entities open and close come into being only when the parser expands %declare;,
    // so their depth is hidden in the value of another entity.
    return WithNestingEntities(document, "<!ENTITY % declare \"" + NestingDeclarations(levels, '\'') + "\"> %declare;");
}

// Parameter entities whose values become those of open and close.
QByteArray WithNestingEntitiesFromParameters(const QByteArray& document, int levels)
{
    // The declarations of open and close hold just a reference each; the tags come from the
    // parameter entities, so the text of open alone does not show how deep it nests.
    return WithNestingEntities(document, "<!ENTITY % opening \"" + QByteArray("<e>").repeated(levels)
                                             + "\"><!ENTITY % closing \"" + QByteArray("</e>").repeated(levels)
                                             + "\"><!ENTITY open \"%opening;\"><!ENTITY close \"%closing;\">");
}

QByteArray AsSent(const QByteArray& document)
{
    return document;
}

QByteArray UndeclaredPrefix(const QByteArray& document)
{
    // No xmlns:vnd is declared for the prefix used on the element and its attribute.
    return CRealWorldXml::WithFirstChild(document, "<vnd:Extension vnd:kind=\"1\">on</vnd:Extension>");
}

QByteArray UndeclaredEntity(const QByteArray& document)
{
    // XML itself predefines only amp, lt, gt, apos and quot; nbsp is known from HTML and needs a
    // declaration here.
    return CRealWorldXml::WithFirstChild(document, "<Name>Front&nbsp;Door</Name>");
}

QByteArray Latin1LabelledUtf8(const QByteArray& document)
{
    // The byte E9 is é in Latin-1, but in UTF-8 it opens a three-byte sequence, and the '<' after
    // it cannot continue one. The label is set explicitly so that the mismatch holds whatever the
    // document declared before.
    return CRealWorldXml::WithFirstChild(CRealWorldXml::WithEncodingLabel(document, "UTF-8"), "<Note>Caf\xe9</Note>");
}

QByteArray UnknownLabel(const QByteArray& document)
{
    return CRealWorldXml::WithEncodingLabel(document, kUnknownLabel);
}

QByteArray ByteOrderMark(const QByteArray& document)
{
    return "\xef\xbb\xbf" + document;
}

QByteArray TrailingWhitespace(const QByteArray& document)
{
    // XML allows white space after the root element, so this document is still well-formed.
    return document + "\r\n\r\n \t";
}

QByteArray TrailingGarbage(const QByteArray& document)
{
    // The bytes look like the closing chunk of an HTTP chunked body left in the text; the 0 is
    // character data outside the root, which XML forbids.
    return document + "\r\n0\r\n\r\n";
}

QByteArray DeepWithinBound(const QByteArray& document)
{
    return CRealWorldXml::WithFirstChild(document, CRealWorldXml::Nested(200));
}

QByteArray TooDeep(const QByteArray& document)
{
    return CRealWorldXml::WithFirstChild(document, CRealWorldXml::Nested(5000));
}

QByteArray TooDeepBehindUnknownLabel(const QByteArray& document)
{
    return TooDeep(UnknownLabel(document));
}

QByteArray TooDeepThroughEntities(const QByteArray& document)
{
    return WithNestingEntities(document, 200);
}

QByteArray EntitiesWithinBound(const QByteArray& document)
{
    return WithNestingEntities(document, 20);
}

QByteArray TooDeepThroughParameterEntity(const QByteArray& document)
{
    return WithNestingEntitiesThroughParameter(document, 200);
}

QByteArray ParameterEntityWithinBound(const QByteArray& document)
{
    return WithNestingEntitiesThroughParameter(document, 20);
}

QByteArray TooDeepFromParameterEntities(const QByteArray& document)
{
    return WithNestingEntitiesFromParameters(document, 200);
}

// 8 KB of parameter entities that one entity expands to 8 M characters of empty elements.
QByteArray ParameterEntitiesBringingMillions(const QByteArray& document)
{
    // The value of few is 2000 times 4 characters, so 8000, and many repeats it 1000 times, which
    // makes 8 million. The elements are empty and lie side by side, so size and not depth is what
    // grows. As nothing stays open, close is declared empty just so that its uses resolve.
    return WithNestingEntities(document, "<!ENTITY % few \"" + QByteArray("<e/>").repeated(2000)
                                             + "\"><!ENTITY % many \"" + QByteArray("%few;").repeated(1000)
                                             + "\"><!ENTITY open \"%many;\"><!ENTITY close \"\">");
}

} // namespace

const QList<CRealWorldXml::Case>& CRealWorldXml::Cases()
{
    // The names give the depth after both uses of an entity: 20 levels each make 40, and 200 make
    // 400. The flag is false for garbage after the root and for the forms that go too deep or
    // expand too far.
    static const QList<Case> cases = {
        {"as sent", &AsSent, true},
        {"prefix never declared", &UndeclaredPrefix, true},
        {"entity never declared", &UndeclaredEntity, true},
        {"Latin-1 text labelled UTF-8", &Latin1LabelledUtf8, true},
        {"encoding label no codec knows", &UnknownLabel, true},
        {"byte-order mark", &ByteOrderMark, true},
        {"whitespace after the root", &TrailingWhitespace, true},
        {"garbage after the root", &TrailingGarbage, false},
        {"200 levels deep", &DeepWithinBound, true},
        {"5,000 levels deep", &TooDeep, false},
        {"5,000 levels deep behind an unknown label", &TooDeepBehindUnknownLabel, false},
        {"entities nesting 40 levels", &EntitiesWithinBound, true},
        {"entities nesting 400 levels", &TooDeepThroughEntities, false},
        {"entities declared through a parameter entity nesting 40 levels", &ParameterEntityWithinBound, true},
        {"entities declared through a parameter entity nesting 400 levels", &TooDeepThroughParameterEntity, false},
        {"entities of parameter entities' values nesting 400 levels", &TooDeepFromParameterEntities, false},
        {"parameter entities bringing in 8 M characters", &ParameterEntitiesBringingMillions, false},
    };
    return cases;
}

void CRealWorldXml::AddRows()
{
    // Belongs in the data function of a test, which then fetches the column under the name "form".
    QTest::addColumn<Case>("form");
    for (const Case& form : Cases())
        QTest::newRow(form.name) << form;
}

QByteArray CRealWorldXml::WithFirstChild(const QByteArray& document, const QByteArray& element)
{
    QByteArray result = document;
    // Expects a root with separate start and end tags, because the element goes right behind the
    // '>' of the start tag.
    result.insert(RootContentStart(document), element);
    return result;
}

QByteArray CRealWorldXml::WithEncodingLabel(const QByteArray& document, const QByteArray& encoding)
{
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>";
    if (!document.startsWith("<?xml"))
        return declaration + document;
    // The old declaration is dropped whole, up to and including its "?>". Only the label changes;
    // the bytes of the text are not converted.
    return declaration + document.mid(document.indexOf("?>") + 2);
}

QByteArray CRealWorldXml::Nested(int depth)
{
    // A depth of 2 gives "<d><d></d></d>".
    return QByteArray("<d>").repeated(depth) + QByteArray("</d>").repeated(depth);
}
