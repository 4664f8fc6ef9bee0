/*
 * Loads, edits and saves one XML file on top of pugixml, converting between UTF-16 strings and the
 * UTF-8 of the tree at each boundary. Loading looks at the declared encoding first, and saving
 * hands the tree to CXmlWriter. Elements are handles into the tree owned by m_document, so handles
 * obtained before a load or create call must not be used after it. Attribute reads go through
 * GetAttributeValue, whose variant type tells a missing attribute from an empty one. Added
 * elements bring their own white space nodes, since the writer does not indent.
 */
#include "model/XmlDoc.h"

#include "model/CodePageConverter.h"
#include "model/GlobalServices.h"
#include "model/StringTable.h"
#include "model/XmlWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>
#include <limits>
#include <optional>

const QString CXmlDoc::kRootName = QStringLiteral("ReportData");

namespace {

const int kWriteFailedMessage = 62016; // "写入失败,请检查磁盘空间"
// DTDs and entity declarations are skipped, so an outside file cannot make the parser load anything else.
// Whitespace and line breaks are kept as they stand, so a document loaded and saved again keeps its layout.
const unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_declaration
                             | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata;

QByteArray ToUtf8(const QString& text)
{
    return text.toUtf8();
}

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The encoding named by the declaration at the start of `bytes`, empty when there is none.
QString DeclaredEncoding(const QByteArray& bytes)
{
    // Made per call: profiles are read while the program-wide services shut down, after the function statics
    // made later than them have gone.
    const QRegularExpression pattern(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*['\"]([^'\"]+)['\"]"));
    // Latin-1 maps each byte to one character, so the ASCII declaration can be matched before the
    // encoding is known. A byte order mark in front prevents the match, and detection is then left
    // to pugixml.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(bytes.left(256)));
    return match.hasMatch() ? match.captured(1) : QString();
}

bool ParseBytes(pugi::xml_document& document, const QByteArray& bytes)
{
    // pugixml does not decode these code pages, so the bytes become UTF-8 first. The declaration
    // in the tree keeps its old encoding name, which makes Save convert back.
    if (CXmlWriter::IsChineseCodePage(DeclaredEncoding(bytes))) {
        const QByteArray utf8 = CCodePageConverter::AnsiToWide(bytes, bytes.size()).toUtf8();
        // load_buffer copies its input, so the local byte array may go out of scope afterwards.
        return document.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), kParseOptions,
                                    pugi::encoding_utf8);
    }
    return document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), kParseOptions,
                                pugi::encoding_auto);
}

// Numeric attribute text read the way a variant conversion reads it: blanks allowed around a decimal
// number, which is rounded half to even.
std::optional<double> RoundedNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::nearbyint(value);
}

class CTextCollector : public pugi::xml_tree_walker
{
public:
    bool for_each(pugi::xml_node& node) override
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            m_strText += QString::fromUtf8(node.value());
        // Returning false would end the whole traversal at this node.
        return true;
    }
    QString m_strText;
};

} // namespace

CXmlDoc::CXmlDoc() = default;

CXmlDoc::CXmlDoc(const QString& path)
{
    OpenOrCreate(path);
}

CXmlDoc::~CXmlDoc() = default;

void CXmlDoc::CreateWithEncoding(const QString& path, const char* encoding)
{
    m_strFileName = path;
    m_document = std::make_unique<pugi::xml_document>();
    pugi::xml_node declaration = m_document->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = encoding;
    m_root = m_document->append_child(ToUtf8(kRootName).constData());
    // This is the same white space that AddChildElement leaves before the closing root tag, so the
    // first child added needs only a tab in front of it.
    m_root.append_child(pugi::node_pcdata).set_value("\r\n");
}

int CXmlDoc::CreateNew(const QString& path)
{
    CreateWithEncoding(path, "GB2312");
    return 1;
}

int CXmlDoc::CreateNewUtf8(const QString& path)
{
    CreateWithEncoding(path, "utf-8");
    return 1;
}

int CXmlDoc::Load(const QString& path)
{
    // Set before the file is opened, so the name is known to a later Save even when loading fails.
    m_strFileName = path;
    m_document = std::make_unique<pugi::xml_document>();
    // The old root pointed into the document just replaced. Clearing it also leaves no root when
    // reading or parsing fails.
    m_root = Element();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !ParseBytes(*m_document, file.readAll())) {
        // A failed parse can leave a partial tree behind; the reset drops it.
        m_document->reset();
        return 0;
    }
    m_root = m_document->document_element();
    return m_root ? 1 : 0;
}

int CXmlDoc::OpenOrCreate(const QString& path)
{
    // A file that does not parse is replaced in memory only; it stays on disk until Save.
    if (!QFileInfo::exists(path) || !Load(path))
        CreateNew(path);
    return 1;
}

int CXmlDoc::OpenOrCreateUtf8(const QString& path)
{
    if (!QFileInfo::exists(path) || !Load(path))
        CreateNewUtf8(path);
    return 1;
}

int CXmlDoc::Save()
{
    const QByteArray bytes = m_document ? CXmlWriter::EncodeDocument(*m_document) : QByteArray();
    QSaveFile file(m_strFileName);
    // The order matters: commit() performs the rename and is reached only after a complete write.
    // Otherwise QSaveFile discards its temporary file when it is destroyed.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        ShowMessageBox(LoadResString(kWriteFailedMessage));
        return 0;
    }
    return 1;
}

int CXmlDoc::DiffersFromFile(const QString& path) const
{
    const CXmlDoc fileDocument(path);
    // The serialized texts are compared, so attribute order and white space between elements count
    // as differences. The declaration lies outside the root and does not count.
    return GetNodeXml(m_root) != GetNodeXml(fileDocument.GetRootElement()) ? 1 : 0;
}

CXmlDoc::Element CXmlDoc::RequireElement(Element element, const char* operation)
{
    // pugixml ignores operations on a null node without an error, so the check turns a lost edit
    // into an exception. Returning the element lets AppendText chain its call.
    if (!element)
        throw CXmlError(std::string(operation) + ": no element");
    return element;
}

QVariant CXmlDoc::GetAttributeValue(Element element, const QString& name) const
{
    if (!element || name.isEmpty())
        return QVariant();
    const pugi::xml_attribute attribute = element.attribute(ToUtf8(name).constData());
    if (!attribute)
        return QVariant::fromValue(nullptr);
    return FromUtf8(attribute.value());
}

std::optional<double> CXmlDoc::RoundedAttribute(Element element, const QString& name, double lowest, double highest) const
{
    const QVariant value = GetAttributeValue(element, name);
    // No element and no attribute both give a variant of another type and so lead to the caller's
    // default. An attribute that is present but empty passes this test, fails as a number and
    // raises CXmlError.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const std::optional<double> number = RoundedNumber(value.toString());
    // The range is tested after rounding: with a limit of 32767, "32767.4" is accepted as 32767
    // while "32767.6" becomes 32768 and raises the error.
    if (!number || *number < lowest || *number > highest)
        throw CXmlError("attribute " + name.toStdString() + " is not a number in range");
    return number;
}

int CXmlDoc::GetAttributeInt(Element element, const QString& name) const
{
    // The limits are those of 16 bits although the result is an int, so "40000" raises CXmlError.
    const std::optional<double> number = RoundedAttribute(element, name, std::numeric_limits<qint16>::min(),
                                                          std::numeric_limits<qint16>::max());
    return number ? static_cast<int>(*number) : m_nDefault;
}

double CXmlDoc::GetAttributeFloat(Element element, const QString& name) const
{
    // The fraction is lost in spite of the return type: "2.75" gives 3.
    const std::optional<double> number = RoundedAttribute(element, name, std::numeric_limits<qint32>::min(),
                                                          std::numeric_limits<qint32>::max());
    return number ? *number : m_nDefault;
}

QString CXmlDoc::GetAttributeText(Element element, const QString& name) const
{
    const QVariant value = GetAttributeValue(element, name);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void CXmlDoc::SetAttributeText(Element element, const QString& name, const QString& text)
{
    RequireElement(element, "SetAttributeText");
    const QByteArray utf8Name = ToUtf8(name);
    // An existing attribute is reused and keeps its place among the others; a new one goes to the
    // end.
    pugi::xml_attribute attribute = element.attribute(utf8Name.constData());
    if (!attribute)
        attribute = element.append_attribute(utf8Name.constData());
    attribute.set_value(ToUtf8(text).constData());
}

void CXmlDoc::SetAttributeInt(Element element, const QString& name, qint32 value)
{
    SetAttributeText(element, name, QString::number(value));
}

int CXmlDoc::AttributeEquals(Element element, const QString& name, const QString& value) const
{
    const QVariant attribute = GetAttributeValue(element, name);
    // Testing the type first means that a missing attribute does not equal an empty `value`.
    return attribute.typeId() == QMetaType::QString && attribute.toString() == value ? 1 : 0;
}

QString CXmlDoc::GetTagName(Element element)
{
    return element ? FromUtf8(element.name()) : QString();
}

int CXmlDoc::HasTagName(Element element, const QString& name)
{
    // Without the null test, no element would match an empty `name`, because GetTagName returns
    // empty text for it.
    return element && GetTagName(element) == name ? 1 : 0;
}

QString CXmlDoc::GetNodeText(const pugi::xml_node& node)
{
    if (!node)
        return QString();
    // traverse() visits only the nodes below its start, so a text node has to answer with its own
    // value here.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return FromUtf8(node.value());
    CTextCollector collector;
    // traverse() is not const, so it is called on a copy of the handle; the tree itself is not
    // copied.
    pugi::xml_node walked = node;
    walked.traverse(collector);
    return collector.m_strText;
}

QString CXmlDoc::GetNodeXml(const pugi::xml_node& node)
{
    return CXmlWriter::NodeToText(node).trimmed();
}

CXmlDoc::Element CXmlDoc::FindChildElement(Element parent, const QString& name)
{
    if (!parent)
        return Element();
    const QByteArray utf8Name = ToUtf8(name);
    for (const Element& child : parent.children()) {
        // Only direct children are looked at, names are compared byte by byte including case, and
        // the first match wins.
        if (child.type() == pugi::node_element && utf8Name == child.name())
            return child;
    }
    return Element();
}

CXmlDoc::Element CXmlDoc::FindChildByAttribute(Element parent, const QString& attributeName, const QString& value) const
{
    if (!parent)
        return Element();
    for (const Element& child : parent.children()) {
        if (child.type() == pugi::node_element && AttributeEquals(child, attributeName, value))
            return child;
    }
    return Element();
}

int CXmlDoc::Indentation(Element parent) const
{
    int levels = 0;
    // The root gives 0 and its child 1. For an element outside the root, the count ends at the
    // document node, which is no element.
    for (Element node = parent; node && node != m_root && node.type() == pugi::node_element; node = node.parent())
        ++levels;
    return levels;
}

CXmlDoc::Element CXmlDoc::AddChildElement(Element parent, const QString& tag, const QString& text)
{
    if (!parent)
        return Element();
    // For an empty parent one level below the root, the content becomes "\r\n\t", "\t", the child,
    // "\r\n\t". The child thus stands two tabs deep and the parent's closing tag one tab deep.
    const QByteArray indent = "\r\n" + QByteArray(Indentation(parent), '\t');
    if (!parent.first_child())
        parent.append_child(pugi::node_pcdata).set_value(indent.constData());
    parent.append_child(pugi::node_pcdata).set_value("\t");
    Element child = parent.append_child(ToUtf8(tag).constData());
    if (!text.isEmpty())
        child.append_child(pugi::node_pcdata).set_value(ToUtf8(text).constData());
    // The next call relies on this text: it finds the parent's indentation in place and adds just
    // one tab to reach the column of the children.
    parent.append_child(pugi::node_pcdata).set_value(indent.constData());
    return child;
}

CXmlDoc::Element CXmlDoc::InsertChildBefore(Element parent, const QString& tag, const QString& text, Element before)
{
    if (!parent)
        return Element();
    // pugixml inserts nothing before a node of another parent, so such a `before` counts as none
    // and the element is appended.
    if (!before || before.parent() != parent)
        return AddChildElement(parent, tag, text);
    // The new element takes the place of `before` on its line; `before` moves to a line of its own after it.
    const QByteArray indent = "\r\n" + QByteArray(Indentation(parent), '\t');
    Element child = parent.insert_child_before(ToUtf8(tag).constData(), before);
    if (!text.isEmpty())
        child.append_child(pugi::node_pcdata).set_value(ToUtf8(text).constData());
    // Each insertion lands directly before `before`, so the line break has to be inserted ahead of
    // the tab.
    parent.insert_child_before(pugi::node_pcdata, before).set_value(indent.constData());
    parent.insert_child_before(pugi::node_pcdata, before).set_value("\t");
    return child;
}

namespace {

bool IsNameStartChar(char32_t c)
{
    // The argument is a whole code point, as the last range needs. The gaps at 0xD7 and 0xF7 leave
    // out the multiplication and division signs.
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c)
{
    // Digits, hyphen and dot are accepted only after the first character: "a1" is a name, "1a" is
    // not.
    return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

} // namespace

bool CXmlDoc::IsValidName(const QString& name)
{
    // toUcs4 joins surrogate pairs, so characters above 0xFFFF are tested as one value.
    const QList<uint> codePoints = name.toUcs4();
    if (codePoints.isEmpty() || !IsNameStartChar(codePoints.front()))
        return false;
    for (const uint c : codePoints) {
        if (!IsNameChar(c))
            return false;
    }
    return true;
}

void CXmlDoc::AppendText(Element element, const QString& text)
{
    // The text becomes a node of its own after the existing children; nothing already there is
    // changed.
    RequireElement(element, "AppendText").append_child(pugi::node_pcdata).set_value(ToUtf8(text).constData());
}

void CXmlDoc::RemoveSelectedNodes(Element element, const QString& pattern)
{
    RequireElement(element, "RemoveSelectedNodes");
    pugi::xpath_node_set selected;
    try {
        selected = element.select_nodes(ToUtf8(pattern).constData());
    } catch (const pugi::xpath_exception& error) {
        // Translated so that callers have a single exception type to handle for a bad pattern.
        throw CXmlError(std::string("bad pattern: ") + error.what());
    }
    // The whole selection is checked before anything is removed, so a refused pattern leaves the
    // element as it was. An attribute match has no node() and is refused like a deeper descendant.
    for (const pugi::xpath_node& found : selected) {
        if (!found.node() || found.node().parent() != element)
            throw CXmlError("pattern selects a node that is not a direct child: " + pattern.toStdString());
    }
    // The set was completed beforehand and holds only siblings, so removing one node does not
    // invalidate another handle in it.
    for (const pugi::xpath_node& found : selected)
        element.remove_child(found.node());
}
