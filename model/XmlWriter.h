#pragma once
// Turns a pugixml document or subtree into the text of our XML files and encodes it. The layout is exactly
// the DOM's: whitespace comes only from the text nodes the document holds (CXmlDoc inserts CR LF and tabs),
// and carriage returns in text are written as they are. Empty elements are written as "<name/>".
#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

class CXmlWriter
{
public:
    // XML text of `node` and everything below it (a document gives its declaration followed by CR LF).
    static QString NodeToText(const pugi::xml_node& node);

    // Bytes of a whole document in the encoding its declaration names: code page 936 for "GB2312" and its
    // relatives (characters outside it as character references), UTF-8 otherwise.
    static QByteArray EncodeDocument(const pugi::xml_document& document);

    // True when `encodingName` is one of the names of the simplified Chinese code page.
    static bool IsChineseCodePage(const QString& encodingName);

private:
    static void AppendSubtree(const pugi::xml_node& top, QString& out);
    static void AppendOpening(const pugi::xml_node& node, QString& out);
    static void AppendClosing(const pugi::xml_node& node, QString& out);
    static QString Escaped(const char* utf8, bool inAttribute);
};
