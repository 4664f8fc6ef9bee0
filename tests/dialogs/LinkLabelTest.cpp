// The link labels of the data-interface program off screen: their look, and a click that hands the file to
// the opener (the path itself, or the text below the work directory), never anything for an empty label.
#include "WidgetTestSupport.h"

#include "dialogs/services/LinkLabel.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(LinkLabelTest, LooksLikeALinkAndOpensWhatItShows)
{
    EnsureApplication();
    QStringList opened;
    CLinkLabel link([&](const QString& path) { opened.append(path); });
    link.setText(QStringLiteral("/data/结果库.ini"));
    link.show();
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 238));

    QTest::mouseClick(&link, Qt::LeftButton);
    QTest::mouseClick(&link, Qt::RightButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("/data/结果库.ini")});

    link.clear();
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1) << "an empty label opens nothing";
}

TEST(LinkLabelTest, TheTargetIsThePathOrTheTextBelowTheWorkDirectory)
{
    using Target = CLinkLabel::Target;
    const struct
    {
        QString text;
        Target target;
        QString path;
    } cases[] = {
        {QStringLiteral("/data/a.ini"), Target::Path, QStringLiteral("/data/a.ini")},
        {QStringLiteral("a.ini"), Target::Path, QStringLiteral("a.ini")},
        {QStringLiteral("log/run.log"), Target::WorkDirectory, QStringLiteral("/work/log/run.log")},
        {QStringLiteral("/data/a.ini"), Target::WorkDirectory, QStringLiteral("/data/a.ini")},
        {QString(), Target::WorkDirectory, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLinkLabel::TargetPath(c.text, c.target, QStringLiteral("/work")), c.path) << c.text.toStdString();
}

} // namespace
