#pragma once

#include "CXmlDepthLimit.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QDomNodeList>
#include <QString>

#include <string>

// A small reader over one parsed XML document.
class CXML
{
public:
    // Documents nested deeper than this are refused: the DOM walks its levels recursively.
    static constexpr int kMaxDepth = CXmlDepthLimit::kMaxDepth;

    CXML() = default;
    virtual ~CXML() = default;

    bool LoadXML(const QString& filePath);
    bool LoadXMLFromString(const QString& text);
    bool LoadXMLFromString(const char* text);
    bool LoadXMLFromString(const wchar_t* text);
    void Clear();
    // Where and why the last load found the text not to be XML ("line 3, column 7: ...", or
    // "the file is empty"); empty after a load that succeeded or a file that could not be opened.
    QString GetError() const { return m_strError; }

    const QDomDocument& GetDocument() const { return m_doc; }
    QDomElement GetRoot() const { return m_root; }

    QDomNodeList FindNodeList(const QString& tagName) const;
    QDomNode FindNode(const QString& tagName) const;
    QString GetXML() const;

    static QDomNode GetChildNode(const QDomNode* parent, const QString& childName, const QString& filter);
    static QString GetChildNodeText(const QDomNode* parent, const QString& childName, const QString& filter);
    static QString GetText(const QDomNode& node);
    static QString GetNodeName(const QDomNode& node);
    static QString GetAttributeValue(const QDomNode* node, const QString& name, const QString& defaultValue);
    static std::string GetAttributeValueSTD(const QDomNode* node, const QString& name);
    static QString ConvertSymbol(const QString& text);
    static bool GetBool(const QString& text);
    static int GetInt(const QString& text);

private:
    template <typename Input>
    bool SetContent(const Input& input);

    QDomDocument m_doc;
    QDomElement m_root;
    QString m_strError;
};
