// The main frame's pictures: the frame with a report window, and the drop-downs of both standard menus.
#include "app/MainFrame.h"
#include "app/WindowedSession.h"
#include "document/ZaqsDoc.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {

// A few texts typed into a new report, as a user starts a balance sheet.
void TypeBalanceSheet(CZaqsDoc& document)
{
    const struct
    {
        int row, col;
        const char16_t* text;
    } cells[] = {{0, 1, u"资产负债表"}, {2, 0, u"资产"},     {2, 1, u"年初数"},  {2, 2, u"期末数"},
                 {3, 0, u"货币资金"},   {4, 0, u"应收账款"}, {5, 0, u"存货"}, {6, 0, u"资产合计"}};
    for (const auto& cell : cells) {
        document.SetSelection(DocSelection::AtCell(cell.row, cell.col));
        document.SetCurrentCellValue(QString::fromUtf16(cell.text), 3);
    }
    document.SetSelection(DocSelection::AtCell(3, 1));
    document.UpdateAllViews(nullptr);
}

// The drop-downs of the menu bar side by side, each as it looks when opened.
QImage MenuStrip(CMainFrame& frame)
{
    std::vector<QImage> images;
    int width = 0, height = 0;
    for (QAction* top : frame.menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        menu->popup(QPoint(0, 0));
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        images.push_back(menu->grab().toImage());
        menu->hide();
        width += images.back().width() + 8;
        height = qMax(height, images.back().height());
    }
    QImage strip(width, height, QImage::Format_ARGB32);
    strip.fill(Qt::lightGray);
    QPainter painter(&strip);
    int x = 0;
    for (const QImage& image : images) {
        painter.drawImage(x, 0, image);
        x += image.width() + 8;
    }
    return strip;
}

} // namespace

ZAQ_SCREENSHOT("frame-with-report.png",
               "The main window ZAQ报表 with menu 129 (文件 编辑 查看 格式 数据 工具 窗口 帮助), the standard, format "
               "(font and size boxes) and chart toolbars, the edit toolbar on its own row (name box, × √, input "
               "box), the file manager docked left, a maximised report window with a few typed texts, and the "
               "status bar with 账套: and 操作员: panes")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.resize(1024, 700);
    frame.SetAccountSet(QStringLiteral("001 演示账套"));
    frame.SetOperator(QStringLiteral("demo"));
    if (auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString())))
        TypeBalanceSheet(*document);
    frame.SetPromptText(QStringLiteral("就绪"));
    return GrabWidget(frame);
}

ZAQ_SCREENSHOT("frame-menus-no-report.png", "Menu 128 opened drop-down by drop-down: 文件, 查看, 格式, 工具, 帮助; "
                                            "commands of unbuilt dialogs greyed")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    GrabWidget(frame);
    return MenuStrip(frame);
}

ZAQ_SCREENSHOT("frame-menus-report.png", "Menu 129 opened drop-down by drop-down while a report is active: 文件, "
                                         "编辑, 查看, 格式, 数据, 工具, 窗口, 帮助")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    session.Open(QString());
    GrabWidget(frame);
    return MenuStrip(frame);
}
