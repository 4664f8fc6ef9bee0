/*
 * Turns a pugixml tree into text, then into bytes in an encoding chosen from the tree's
 * declaration. NodeToText passes each top node to AppendSubtree, which walks it and calls
 * AppendOpening on the way in and AppendClosing on the way out. These two have to agree on when an
 * element has children, or tags would not pair up. The only line break added is the one after the
 * declaration; all other layout comes from text nodes in the tree.
 */
#include "model/XmlWriter.h"

#include "model/CodePageConverter.h"

namespace {

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray CharacterReference(char32_t character)
{
    // U+20AC gives "&#x20AC;". Only the digits are raised to upper case, since XML requires the x
    // to be lower case.
    return "&#x" + QByteArray::number(static_cast<uint>(character), 16).toUpper() + ";";
}

bool HasChildren(const pugi::xml_node& node)
{
    return static_cast<bool>(node.first_child());
}

} // namespace

bool CXmlWriter::IsChineseCodePage(const QString& encodingName)
{
    // Case and outer blanks are ignored, so " gbk" matches. Loading and saving both ask here and
    // therefore agree on which names need conversion.
    const QString name = encodingName.trimmed().toUpper();
    return name == QLatin1String("GB2312") || name == QLatin1String("GBK") || name == QLatin1String("CP936")
        || name == QLatin1String("GB18030");
}

QString CXmlWriter::Escaped(const char* utf8, bool inAttribute)
{
    const QString text = FromUtf8(utf8);
    QString out;
    out.reserve(text.size());
    // Single UTF-16 units are enough, because the characters replaced are ASCII and are no part of
    // a surrogate pair.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        // Escaping this one as well keeps "]]>" from appearing in plain text, where XML forbids
        // it.
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += inAttribute ? QLatin1String("&quot;") : QLatin1String("\""); break;
        // Line breaks and tabs inside attribute values would be read back as blanks.
        case '\r': out += inAttribute ? QLatin1String("&#13;") : QLatin1String("\r"); break;
        case '\n': out += inAttribute ? QLatin1String("&#10;") : QLatin1String("\n"); break;
        case '\t': out += inAttribute ? QLatin1String("&#9;") : QLatin1String("\t"); break;
        default: out += c;
        }
    }
    return out;
}

void CXmlWriter::AppendOpening(const pugi::xml_node& node, QString& out)
{
    switch (node.type()) {
    case pugi::node_element:
        out += QLatin1Char('<') + FromUtf8(node.name());
        for (const pugi::xml_attribute& attribute : node.attributes())
            out += QLatin1Char(' ') + FromUtf8(attribute.name()) + QLatin1String("=\"")
                 + Escaped(attribute.value(), true) + QLatin1Char('"');
        // The element is finished here when it is empty, and AppendClosing then writes nothing for
        // it.
        out += HasChildren(node) ? QLatin1String(">") : QLatin1String("/>");
        break;
    case pugi::node_pcdata:
        out += Escaped(node.value(), false);
        break;
    case pugi::node_cdata:
        // Written unescaped, because references are not resolved inside CDATA and would come back
        // as literal text.
        out += QLatin1String("<![CDATA[") + FromUtf8(node.value()) + QLatin1String("]]>");
        break;
    case pugi::node_comment:
        out += QLatin1String("<!--") + FromUtf8(node.value()) + QLatin1String("-->");
        break;
    case pugi::node_pi:
        out += QLatin1String("<?") + FromUtf8(node.name()) + QLatin1Char(' ') + FromUtf8(node.value())
             + QLatin1String("?>");
        break;
    case pugi::node_declaration: {
        // Written with single quotes, the way the declaration text of our files is given.
        out += QLatin1String("<?xml");
        for (const pugi::xml_attribute& attribute : node.attributes())
            out += QLatin1Char(' ') + FromUtf8(attribute.name()) + QLatin1String("='")
                 + Escaped(attribute.value(), true) + QLatin1Char('\'');
        // pugixml keeps no white space outside the root element when parsing, so this break has to
        // be supplied here.
        out += QLatin1String("?>\r\n");
        break;
    }
    default:
        break;
    }
}

void CXmlWriter::AppendClosing(const pugi::xml_node& node, QString& out)
{
    if (node.type() == pugi::node_element && HasChildren(node))
        out += QLatin1String("</") + FromUtf8(node.name()) + QLatin1Char('>');
}

void CXmlWriter::AppendSubtree(const pugi::xml_node& top, QString& out)
{
    // Walks the tree without recursion: going down opens a node, leaving it (to a sibling or upward) closes it.
    AppendOpening(top, out);
    pugi::xml_node current = top.first_child();
    if (!current)
        return;
    AppendOpening(current, out);
    while (true) {
        // For <a><b/>x</a>, the walk opens a and b, finds no child in b, moves to its sibling x,
        // then climbs to a, closes it and stops.
        if (current.first_child()) {
            current = current.first_child();
            AppendOpening(current, out);
            continue;
        }
        while (true) {
            AppendClosing(current, out);
            // Tested before the siblings, because the walk would otherwise run on into the nodes
            // beside `top`.
            if (current == top)
                return;
            if (current.next_sibling()) {
                current = current.next_sibling();
                AppendOpening(current, out);
                break;
            }
            current = current.parent();
        }
    }
}

QString CXmlWriter::NodeToText(const pugi::xml_node& node)
{
    QString out;
    // A document node has no text of its own, so its children are written in turn; a null node
    // gives an empty string.
    if (node.type() == pugi::node_document) {
        for (const pugi::xml_node& child : node.children())
            AppendSubtree(child, out);
    } else if (node) {
        AppendSubtree(node, out);
    }
    return out;
}

QByteArray CXmlWriter::EncodeDocument(const pugi::xml_document& document)
{
    const QString text = NodeToText(document);
    QString encoding;
    for (const pugi::xml_node& child : document.children()) {
        // A declaration without an encoding yields empty text, as does having no declaration, and
        // the output is then UTF-8.
        if (child.type() == pugi::node_declaration)
            encoding = FromUtf8(child.attribute("encoding").value());
    }
    if (IsChineseCodePage(encoding))
        return CCodePageConverter::WideToAnsi(text, CharacterReference);
    return text.toUtf8();
}
