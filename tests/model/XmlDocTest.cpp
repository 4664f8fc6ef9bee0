/*
 * Checks the XML document wrapper: creating, loading, editing and saving, mostly by comparing the
 * saved bytes or by loading them into a second document. Elements are light handles that may be
 * empty; lookups return an empty one when nothing matches, while writing to one throws. Changes
 * stay in memory until Save, which returns 1 or 0, and the layout with tabs and line breaks is
 * made as children are added. New documents come in UTF-8 or GB2312, depending on how they are
 * created.
 */
#include "model/CodePageConverter.h"
#include "model/StringTable.h"
#include "model/XmlDoc.h"
#include "tests/model/ServicesTestSupport.h"

#include <QFileInfo>

class XmlDocTest : public ServicesTest
{
};

TEST_F(XmlDocTest, NewUtf8DocumentIsWrittenOnlyBySave)
{
    const QString path = TempPath(QStringLiteral("new.xml"));
    CXmlDoc document;
    ASSERT_EQ(document.OpenOrCreateUtf8(path), 1);
    EXPECT_EQ(CXmlDoc::GetTagName(document.GetRootElement()), QStringLiteral("ReportData"));
    // Opening a missing path succeeds, but the new document exists in memory alone until it is
    // saved.
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(document.Save(), 1);
    // Even an empty root is written as two tags on two lines; the file uses "\r\n" and has no line
    // break at its end.
    EXPECT_EQ(ReadFile(path), QByteArray("<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData>\r\n</ReportData>"));
}

TEST_F(XmlDocTest, NestedChildrenSitOneTabDeeperOnTheirOwnLines)
{
    const QString path = TempPath(QStringLiteral("nested.xml"));
    CXmlDoc document;
    document.CreateNewUtf8(path);
    const CXmlDoc::Element one = document.AddChildElement(document.GetRootElement(), QStringLiteral("One"));
    const CXmlDoc::Element two = document.AddChildElement(one, QStringLiteral("Two"));
    document.AddChildElement(two, QStringLiteral("Three"), QStringLiteral("a\r\nb & <c>"));
    document.AddChildElement(two, QStringLiteral("Four"));
    // Line breaks in an attribute must be saved as character references, since an XML parser turns
    // literal ones into spaces. In element text, as in "Three", they are written as they are.
    document.SetAttributeText(two, QStringLiteral("Name"), QStringLiteral("\"q\"\r\n"));
    ASSERT_EQ(document.Save(), 1);
    EXPECT_EQ(ReadFile(path),
              QByteArray("<?xml version='1.0' encoding='utf-8'?>\r\n"
                         "<ReportData>\r\n"
                         "\t<One>\r\n"
                         "\t\t<Two Name=\"&quot;q&quot;&#13;&#10;\">\r\n"
                         "\t\t\t<Three>a\r\nb &amp; &lt;c&gt;</Three>\r\n"
                         "\t\t\t<Four/>\r\n"
                         "\t\t</Two>\r\n"
                         "\t</One>\r\n"
                         "</ReportData>"));

    CXmlDoc reread;
    ASSERT_EQ(reread.Load(path), 1);
    const CXmlDoc::Element rereadTwo = CXmlDoc::FindChildElement(CXmlDoc::FindChildElement(reread.GetRootElement(), QStringLiteral("One")), QStringLiteral("Two"));
    EXPECT_EQ(reread.GetAttributeText(rereadTwo, QStringLiteral("Name")), QStringLiteral("\"q\"\r\n"));
    // XML parsers normally reduce "\r\n" to "\n" on reading; here the text has to come back with
    // both characters.
    EXPECT_EQ(CXmlDoc::GetNodeText(CXmlDoc::FindChildElement(rereadTwo, QStringLiteral("Three"))), QStringLiteral("a\r\nb & <c>"));
    // The text of an element with children joins all text below it, layout included: the break and
    // tabs before Three, its text, the break and tabs before the empty Four, and those before the
    // closing tag.
    EXPECT_EQ(CXmlDoc::GetNodeText(rereadTwo), QStringLiteral("\r\n\t\t\ta\r\nb & <c>\r\n\t\t\t\r\n\t\t"));
    EXPECT_EQ(document.DiffersFromFile(path), 0);
    // Adding an element without saving is enough to make the document in memory differ from the
    // file.
    document.AddChildElement(one, QStringLiteral("Five"));
    EXPECT_EQ(document.DiffersFromFile(path), 1);
}

TEST_F(XmlDocTest, Gb2312DocumentsKeepChineseAndReferenceTheRest)
{
    const QString path = TempPath(QStringLiteral("gb.xml"));
    CXmlDoc document;
    document.CreateNew(path);
    // The last character has no place in GB2312 and takes two UTF-16 units; it has to be written
    // as one reference, &#x1F600;, and not as one for each unit.
    const CXmlDoc::Element cell = document.AddChildElement(document.GetRootElement(), QStringLiteral("Cell"), QStringLiteral("报表€😀"));
    document.SetAttributeText(cell, QStringLiteral("Name"), QStringLiteral("单元"));
    ASSERT_EQ(document.Save(), 1);
    const QByteArray bytes = ReadFile(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version='1.0' encoding='GB2312'?>\r\n<ReportData>"));
    // The two Chinese characters must stand in the file as code page bytes, not as references.
    EXPECT_TRUE(bytes.contains(CCodePageConverter::WideToAnsi(QStringLiteral("报表"))));
    EXPECT_TRUE(bytes.contains("&#x1F600;"));

    CXmlDoc reread;
    ASSERT_EQ(reread.Load(path), 1);
    const CXmlDoc::Element rereadCell = CXmlDoc::FindChildElement(reread.GetRootElement(), QStringLiteral("Cell"));
    // After loading, characters stored as bytes and those stored as references can no longer be
    // told apart.
    EXPECT_EQ(CXmlDoc::GetNodeText(rereadCell), QStringLiteral("报表€😀"));
    EXPECT_EQ(reread.GetAttributeText(rereadCell, QStringLiteral("Name")), QStringLiteral("单元"));
}

TEST_F(XmlDocTest, FileThatIsNotXmlGivesAFreshDocumentAndStaysUntouched)
{
    const QString path = TempPath(QStringLiteral("broken.xml"));
    WriteFile(path, "this is <not xml");
    CXmlDoc failed;
    EXPECT_EQ(failed.Load(path), 0);
    // A failed Load leaves the document without a root, so the result has to be checked before the
    // root is used.
    EXPECT_FALSE(failed.GetRootElement());
    // The constructor handles the same file differently: it falls back to a new GB2312 document
    // with a ReportData root. The broken file is replaced only when that document is saved.
    CXmlDoc document(path);
    EXPECT_EQ(CXmlDoc::GetTagName(document.GetRootElement()), QStringLiteral("ReportData"));
    EXPECT_EQ(ReadFile(path), QByteArray("this is <not xml"));
    ASSERT_EQ(document.Save(), 1);
    EXPECT_TRUE(ReadFile(path).contains("encoding='GB2312'"));
}

TEST_F(XmlDocTest, ExternalEntitiesAreNeverLoaded)
{
    const QString secret = TempPath(QStringLiteral("secret.txt"));
    WriteFile(secret, "SECRET");
    const QString path = TempPath(QStringLiteral("entity.xml"));
    WriteFile(path, "<?xml version='1.0'?>\n<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() + "\">]>\n<r>&x;</r>");
    CXmlDoc document;
    // The entity does not make the load fail; the document opens, just without the content of the
    // other file.
    ASSERT_EQ(document.Load(path), 1);
    EXPECT_FALSE(CXmlDoc::GetNodeText(document.GetRootElement()).contains(QStringLiteral("SECRET")));
}

TEST_F(XmlDocTest, AttributeReaders)
{
    CXmlDoc document;
    document.CreateNewUtf8(TempPath(QStringLiteral("a.xml")));
    const CXmlDoc::Element e = document.AddChildElement(document.GetRootElement(), QStringLiteral("E"));
    document.SetAttributeText(e, QStringLiteral("Int"), QStringLiteral("12"));
    document.SetAttributeText(e, QStringLiteral("Float"), QStringLiteral("54.75"));
    document.SetAttributeText(e, QStringLiteral("Word"), QStringLiteral("abc"));
    document.SetAttributeInt(e, QStringLiteral("Big"), 100000);

    EXPECT_EQ(document.GetAttributeInt(e, QStringLiteral("Int")), 12);
    EXPECT_EQ(document.GetAttributeInt(e, QStringLiteral("Missing")), 0);
    // A missing attribute reads as this member, which is 0 in a new document; a caller can change
    // it to tell "missing" from a real 0.
    document.m_nDefault = -3;
    EXPECT_EQ(document.GetAttributeInt(e, QStringLiteral("Missing")), -3);
    // The float reader gives whole numbers here: 54.75 comes back as 55.
    EXPECT_DOUBLE_EQ(document.GetAttributeFloat(e, QStringLiteral("Float")), 55.0);
    EXPECT_DOUBLE_EQ(document.GetAttributeFloat(e, QStringLiteral("Big")), 100000.0);
    // SetAttributeInt stores 100000, but GetAttributeInt throws on it, as it does for a word; the
    // float reader above returns it.
    EXPECT_THROW(document.GetAttributeInt(e, QStringLiteral("Big")), CXmlError);
    EXPECT_THROW(document.GetAttributeInt(e, QStringLiteral("Word")), CXmlError);

    // There are two kinds of "nothing": a missing attribute gives a value that is null but valid,
    // while an empty element handle or an empty name gives an invalid one.
    EXPECT_TRUE(document.GetAttributeValue(e, QStringLiteral("Missing")).isNull());
    EXPECT_TRUE(document.GetAttributeValue(e, QStringLiteral("Missing")).isValid());
    EXPECT_FALSE(document.GetAttributeValue(CXmlDoc::Element(), QStringLiteral("Int")).isValid());
    EXPECT_FALSE(document.GetAttributeValue(e, QString()).isValid());
    EXPECT_EQ(document.GetAttributeText(e, QStringLiteral("Missing")), QString());
    EXPECT_EQ(document.AttributeEquals(e, QStringLiteral("Word"), QStringLiteral("abc")), 1);
    EXPECT_EQ(document.AttributeEquals(e, QStringLiteral("Word"), QStringLiteral("ABC")), 0);
    // Reading from an empty handle is harmless, writing to one throws, so a failed lookup cannot
    // silently lose data.
    EXPECT_THROW(document.SetAttributeText(CXmlDoc::Element(), QStringLiteral("x"), QStringLiteral("y")), CXmlError);
}

TEST_F(XmlDocTest, ChildLookupsSeeOnlyDirectChildrenInOrder)
{
    const QString path = TempPath(QStringLiteral("children.xml"));
    // The nested b comes before the other two in document order, so a search that went below the
    // direct children would return "deep" instead of "2".
    WriteFile(path, "<r><a id='1'><b id='deep'/></a><b id='2'/><b id='3'/><!--c--></r>");
    CXmlDoc document;
    ASSERT_EQ(document.Load(path), 1);
    const CXmlDoc::Element root = document.GetRootElement();
    EXPECT_EQ(document.GetAttributeText(CXmlDoc::FindChildElement(root, QStringLiteral("b")), QStringLiteral("id")), QStringLiteral("2"));
    // Tag names are compared with case, as XML requires.
    EXPECT_FALSE(CXmlDoc::FindChildElement(root, QStringLiteral("B")));
    EXPECT_FALSE(CXmlDoc::FindChildElement(CXmlDoc::Element(), QStringLiteral("b")));
    EXPECT_EQ(CXmlDoc::GetTagName(document.FindChildByAttribute(root, QStringLiteral("id"), QStringLiteral("3"))), QStringLiteral("b"));
    EXPECT_FALSE(document.FindChildByAttribute(root, QStringLiteral("id"), QStringLiteral("deep")));
    EXPECT_EQ(CXmlDoc::HasTagName(root, QStringLiteral("r")), 1);
    EXPECT_EQ(CXmlDoc::HasTagName(CXmlDoc::Element(), QStringLiteral("r")), 0);

    // Both direct b children go, while the nested one and the comment stay.
    document.RemoveSelectedNodes(root, QStringLiteral("b"));
    EXPECT_EQ(CXmlDoc::GetNodeXml(root), QStringLiteral("<r><a id=\"1\"><b id=\"deep\"/></a><!--c--></r>"));
    // A path and a malformed expression both throw instead of removing nothing without notice.
    EXPECT_THROW(document.RemoveSelectedNodes(root, QStringLiteral("a/b")), CXmlError);
    EXPECT_THROW(document.RemoveSelectedNodes(root, QStringLiteral("[[")), CXmlError);
}

TEST_F(XmlDocTest, RefusedWriteIsReportedAsAFailure)
{
    // A path below a plain file cannot be written, whatever the rights of the user running the test.
    WriteFile(TempPath(QStringLiteral("plain")), "old");
    CXmlDoc document;
    document.CreateNewUtf8(TempPath(QStringLiteral("plain/file.xml")));
    EXPECT_EQ(document.Save(), 0);
    // The failure reaches the user once, through the host; the size is asserted first because
    // first() needs an element.
    ASSERT_EQ(m_pHost->m_messages.size(), 1);
    EXPECT_EQ(m_pHost->m_messages.first(), LoadResString(62016));
    EXPECT_EQ(ReadFile(TempPath(QStringLiteral("plain"))), QByteArray("old"));
}

TEST_F(XmlDocTest, AnElementInsertedBeforeAnotherTakesItsLine)
{
    const QString path = TempPath(QStringLiteral("insert.xml"));
    CXmlDoc document;
    document.CreateNewUtf8(path);
    const CXmlDoc::Element root = document.GetRootElement();
    document.AddChildElement(root, QStringLiteral("A"));
    const CXmlDoc::Element b = document.AddChildElement(root, QStringLiteral("B"));
    // The new element takes over the place and indentation of B, and B moves to a line of its own.
    // With an empty handle as the reference, as in the next call, the element goes to the end.
    document.InsertChildBefore(root, QStringLiteral("New"), QStringLiteral("x"), b);
    document.InsertChildBefore(root, QStringLiteral("Last"), QString(), CXmlDoc::Element());
    ASSERT_EQ(document.Save(), 1);
    EXPECT_EQ(ReadFile(path), QByteArray("<?xml version='1.0' encoding='utf-8'?>\r\n<ReportData>\r\n\t<A/>\r\n"
                                         "\t<New>x</New>\r\n\t<B/>\r\n\t<Last/>\r\n</ReportData>"));
}

TEST(XmlNameTest, NamesFollowTheXmlRulesWithoutAColon)
{
    // The names are UTF-16 literals, so U+20000 arrives as a pair of units and must count as one
    // valid character. U+00B7 is allowed after the first character, a digit or "-" is not allowed
    // as the first, and the ideographic space U+3000 is refused like a plain one.
    const struct {
        const char16_t* name;
        bool valid;
    } cases[] = {
        {u"报表编号", true},   {u"a-b.c_1", true}, {u"_x", true},   {u"Ab\u00B7", true}, {u"", false},
        {u"1abc", false},      {u"a b", false},    {u"a:b", false}, {u"-a", false},      {u"合计(元)", false},
        {u"报表\u3000项", false}, {u"\U00020000", true}, {u"a\"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CXmlDoc::IsValidName(QString::fromUtf16(c.name)), c.valid) << QString::fromUtf16(c.name).toStdString();
}
