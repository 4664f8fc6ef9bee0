#pragma once
// One XML document and its root element, with the program's conventions: texts are UTF-16, a missing
// attribute reads as empty text or as m_nDefault, new child elements go on their own indented lines.
// New documents have the root "ReportData". Parsing never loads external entities or DTDs.
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>

// A failure of the document layer that the caller has to handle (an operation on no element, a bad pattern).
class CXmlError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class CXmlDoc
{
public:
    using Element = pugi::xml_node; // a null node stands for "none"

    static const QString kRootName;

    CXmlDoc();
    explicit CXmlDoc(const QString& path); // OpenOrCreate(path)
    virtual ~CXmlDoc();
    CXmlDoc(const CXmlDoc&) = delete;
    CXmlDoc& operator=(const CXmlDoc&) = delete;

    // A new document with the declaration "version='1.0' encoding='GB2312'" and an empty root; nothing is
    // written before Save.
    int CreateNew(const QString& path);
    // The same with encoding='utf-8'.
    int CreateNewUtf8(const QString& path);
    // 1 when the file parses (its document element becomes the root), 0 otherwise (no root).
    int Load(const QString& path);
    // The file's document when it exists and parses, otherwise a new one. Returns 1.
    int OpenOrCreate(const QString& path);
    int OpenOrCreateUtf8(const QString& path);
    // Writes the document to m_strFileName through a temporary file and a rename. A refused write shows
    // message 62016 and returns 0, leaving the old file as it was; 1 when written.
    [[nodiscard]] int Save();

    Element GetRootElement() const { return m_root; }
    void SetRootElement(Element element) { m_root = element; }
    // 1 when the trimmed XML of this root differs from that of the file's root (a missing or unparsable file
    // counts as a new empty "ReportData" root).
    int DiffersFromFile(const QString& path) const;

    // Null variant (holding nullptr) for a missing attribute; invalid variant when the element is none or the
    // name empty; otherwise the text.
    QVariant GetAttributeValue(Element element, const QString& name) const;
    // Missing attribute: m_nDefault. Otherwise the text as a 16-bit integer (decimals rounded); a text that is
    // no such number raises CXmlError.
    int GetAttributeInt(Element element, const QString& name) const;
    // Missing attribute: m_nDefault. Otherwise the text rounded to a 32-bit integer, as a double.
    double GetAttributeFloat(Element element, const QString& name) const;
    QString GetAttributeText(Element element, const QString& name) const;
    void SetAttributeText(Element element, const QString& name, const QString& text);
    void SetAttributeInt(Element element, const QString& name, qint32 value);
    int AttributeEquals(Element element, const QString& name, const QString& value) const;

    static QString GetTagName(Element element);
    static int HasTagName(Element element, const QString& name);
    // All text below the node, in document order.
    static QString GetNodeText(const pugi::xml_node& node);
    // The node's XML with leading and trailing white space removed.
    static QString GetNodeXml(const pugi::xml_node& node);

    // True when `name` can be a tag or attribute name: an XML 1.0 name without a namespace colon.
    static bool IsValidName(const QString& name);

    static Element FindChildElement(Element parent, const QString& name);
    Element FindChildByAttribute(Element parent, const QString& attributeName, const QString& value) const;
    // Creates the element (with `text` when not empty) on its own line below `parent`; none for no parent.
    Element AddChildElement(Element parent, const QString& tag, const QString& text = QString());
    // The same placed before `before`, a child of `parent` (at the end when `before` is none).
    Element InsertChildBefore(Element parent, const QString& tag, const QString& text, Element before);
    void AppendText(Element element, const QString& text);
    // Removes the direct children of `element` that the XPath `pattern` selects.
    void RemoveSelectedNodes(Element element, const QString& pattern);

    QString m_strFileName;
    qint32 m_nDefault = 0;

private:
    void CreateWithEncoding(const QString& path, const char* encoding);
    int Indentation(Element parent) const;
    static Element RequireElement(Element element, const char* operation);
    // The attribute as a number rounded half to even; none when missing. A text that is no number within
    // [lowest, highest] raises CXmlError.
    std::optional<double> RoundedAttribute(Element element, const QString& name, double lowest, double highest) const;

    std::unique_ptr<pugi::xml_document> m_document;
    Element m_root;
};
