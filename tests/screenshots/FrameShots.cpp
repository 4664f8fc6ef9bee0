// The main frame's pictures: the frame with a report window, and the drop-downs of both standard menus.
#include "app/ExportSettingsDlg.h"
#include "app/FileFolderDialog.h"
#include "app/FileManagerBar.h"
#include "app/FileManagerView.h"
#include "app/OptionsDlg.h"
#include "model/ConfigProfile.h"
#include <QListWidget>
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/MyFileDlg.h"
#include "app/WindowedSession.h"
#include "document/CommandIds.h"
#include "document/GraphItem.h"
#include "document/ZaqsDoc.h"
#include "tests/screenshots/ScreenshotRegistry.h"
#include "tests/screenshots/TypeIntoCurrentCell.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QThread>
#include <QTemporaryDir>

namespace {

// A few texts typed into a new report, as a user starts a balance sheet.
void TypeBalanceSheet(CZaqsDoc& document)
{
    // Rows and columns count from 0, so {2, 0} is the first column of the third row. The texts are
    // UTF-16 literals because QString::fromUtf16 reads them below.
    const struct
    {
        int row, col;
        const char16_t* text;
    } cells[] = {{0, 1, u"资产负债表"}, {2, 0, u"资产"},     {2, 1, u"年初数"},  {2, 2, u"期末数"},
                 {3, 0, u"货币资金"},   {4, 0, u"应收账款"}, {5, 0, u"存货"}, {6, 0, u"资产合计"}};
    for (const auto& cell : cells) {
        // The cell has to be selected before typing, because TypeIntoCurrentCell is told no
        // position and writes wherever the selection stands.
        document.SetSelection(DocSelection::AtCell(cell.row, cell.col));
        TypeIntoCurrentCell(document, QString::fromUtf16(cell.text), 3);
    }
    // Leaves the selection on the empty cell beside 货币资金, so every picture using this sheet has
    // its cursor in the same place.
    document.SetSelection(DocSelection::AtCell(3, 1));
    document.UpdateAllViews(nullptr);
}

// The drop-downs of the menu bar side by side, each as it looks when opened.
QImage MenuStrip(CMainFrame& frame)
{
    // The menus are grabbed first and drawn later, because the strip's size is known only after
    // the last one has been measured.
    std::vector<QImage> images;
    int width = 0, height = 0;
    for (QAction* top : frame.menuBar()->actions()) {
        QMenu* menu = top->menu();
        // A top-level entry without a drop-down is a plain command and has nothing to picture.
        if (!menu)
            continue;
        menu->popup(QPoint(0, 0));
        // popup returns at once instead of waiting as exec does, so a few rounds of event handling
        // let the menu be laid out and painted before it is grabbed.
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        images.push_back(menu->grab().toImage());
        menu->hide();
        // Each menu brings a gap of 8 pixels, the last one too. Menus 100 and 120 wide make a
        // strip of 236 and are drawn at 0 and 108; the drawing loop must use the same gap.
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
               "The main window ZAQ报表 with menu 129 (文件 编辑 查看 格式 数据 工具 窗口 帮助), the standard and "
               "format (font and size boxes) toolbars, the edit toolbar on its own row (name box, × √, input "
               "box), the file manager docked left, a maximised report window in format state with a few typed "
               "texts and its page tab strip (格式) at the bottom left, and the status bar with 账套: and 操作员:")
{
    // The session holds the frame, so the reference is good only while the session lives.
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.resize(1024, 700);
    frame.SetAccountSet(QStringLiteral("001 演示账套"));
    frame.SetOperator(QStringLiteral("demo"));
    // An empty path opens a new report. If the result is not a CZaqsDoc the typing is skipped and
    // the frame is pictured without the sheet.
    if (auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()))) {
        // Switches to format state before the texts go in, which is also the state the caption
        // describes.
        frame.ExecuteCommand(CommandId::FormatState);
        TypeBalanceSheet(*document);
    }
    // Shown again from 查看, as a user brings it back after data state hid it.
    frame.ShowControlBar(IMainFrameHost::FormatBar, true);
    frame.SetPromptText(QStringLiteral("就绪"));
    return GrabWidget(frame);
}

ZAQ_SCREENSHOT("frame-menus-no-report.png", "Menu 128 opened drop-down by drop-down: 文件, 查看, 格式, 工具, 帮助; "
                                            "commands of unbuilt dialogs greyed")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    // The image is dropped; the call is made for its effect on the frame, ahead of opening the
    // menus.
    GrabWidget(frame);
    return MenuStrip(frame);
}

ZAQ_SCREENSHOT("frame-menus-report.png", "Menu 129 opened drop-down by drop-down while a report is active: 文件, "
                                         "编辑, 查看, 格式, 数据, 工具, 窗口, 帮助")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    // Opened before MenuStrip asks for the menu bar, so the strip is taken from the bar that
    // belongs to an active report. The returned document is not needed.
    session.Open(QString());
    GrabWidget(frame);
    return MenuStrip(frame);
}

namespace {

// A folder with a few reports for the dialogs to list.
QString ShotFolder()
{
    // One folder serves all the file dialog pictures and is removed at program exit. It must be
    // declared before filled, whose initialiser writes into it.
    static QTemporaryDir folder;
    // A static's initialiser runs once, on the first call, so later calls return the same folder
    // without creating the files again.
    static const bool filled = [] {
        for (const char16_t* name : {u"资产负债表.rep", u"利润表.rep", u"现金流量表.rep", u"月报.xlsx"}) {
            QFile file(folder.filePath(QString::fromUtf16(name)));
            // Opening for writing is enough to create an empty file, and the QFile destructor
            // closes it. The dialogs only list the names, so no content is needed.
            file.open(QIODevice::WriteOnly);
        }
        return true;
    }();
    (void)filled;
    return folder.path();
}

// Shared by the four CMyFileDlg pictures, which differ in mode, open or save, and filter alone.
// Folder and condition are set for every mode, though by the captions the condition row shows in
// mode 8 and the greyed folder box in mode 2.
QImage FileDialogShot(int mode, bool open, const QString& filter)
{
    CMyFileDlg dialog(open, QStringLiteral("*.rep"), QString(), filter);
    dialog.setDirectory(ShotFolder());
    dialog.SetCondition(QStringLiteral("A1>0"));
    dialog.SetFolder(ShotFolder());
    // Set after the folder and condition, so both are already in place when the dialog takes on
    // the mode's layout.
    dialog.SetMode(mode);
    dialog.resize(640, 400);
    return GrabWidget(dialog);
}

// Label and pattern alternate between bars and a double bar ends the list, so this text holds
// three file types. A label without its pattern would shift every pair after it.
const QString kReportFilter = QStringLiteral("报表文件(*.rep)|*.rep|Excel文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||");

} // namespace

ZAQ_SCREENSHOT("file-dialog-open.png", "CMyFileDlg mode 0: 查找范围, 文件名, 文件类型 (报表文件, Excel文件, 所有文件), "
                                       "OK 打开 and 取消")
{
    return FileDialogShot(CFileNameCheck::Open, true, kReportFilter);
}

ZAQ_SCREENSHOT("file-dialog-save-as.png", "CMyFileDlg mode 3: 保存在 in place of 查找范围, OK 另存为")
{
    // False makes this the saving form of the dialog; the other three pictures pass true.
    return FileDialogShot(CFileNameCheck::SaveAs, false, kReportFilter);
}

ZAQ_SCREENSHOT("file-dialog-folder.png", "CMyFileDlg mode 2: folders only, OK 设置路径, no file name or type rows, "
                                         "the chosen folder in a greyed box")
{
    // The filter is empty because this mode shows folders and has no file type row to fill.
    return FileDialogShot(CFileNameCheck::SetFolder, true, QString());
}

ZAQ_SCREENSHOT("file-dialog-collect.png", "CMyFileDlg mode 8: OK 采集, a 采集条件 row under the file type with "
                                          "A1>0 in its box")
{
    return FileDialogShot(CFileNameCheck::CollectWithCondition, true, QStringLiteral("报表文件(*.rep)|*.rep||"));
}

ZAQ_SCREENSHOT("file-folder-dialog.png", "CFileFolderDialog: several reports chosen at once, a taller file list")
{
    CFileFolderDialog dialog(QStringLiteral("(*.rep)|*.rep||"));
    dialog.setDirectory(ShotFolder());
    return GrabWidget(dialog);
}

ZAQ_SCREENSHOT("help-window.png", "The help window ZAQ报表 帮助 showing the help folder's index page (a missing "
                                  "topic page falls back to it)")
{
    static QTemporaryDir help;
    // index.html is the only page put in the folder, so any topic asked for is missing.
    QFile index(help.filePath(QStringLiteral("index.html")));
    index.open(QIODevice::WriteOnly);
    index.write(QStringLiteral("<html><body><h2>ZAQ报表 帮助</h2><ul><li><a href=\"98863.html\">文件操作</a></li>"
                               "<li>报表格式</li><li>数据处理</li><li>命令语言</li></ul></body></html>")
                    .toUtf8());
    // Closing flushes the text to disk, which has to happen before the help window reads the page.
    index.close();
    CMainFrame frame;
    frame.SetHelpFolder(help.path());
    // No page for 12345 exists in the folder, so this exercises the fallback to the index page.
    CHelpWindow* window = frame.ShowHelp(12345);
    return GrabWidget(*window);
}

ZAQ_SCREENSHOT("options-dialog.png", "选项: the 字体 group with editable font names 字体1..字体4 (字体3 empty and left "
                                     "out) and option groups with radio choices, 自动分页 on 是")
{
    // The path lies in a folder that is not expected to exist, so no stored settings are picked up
    // and the dialog offers what is set below.
    static CConfigProfile profile(QStringLiteral("/nonexistent/Individualing.config"));
    const QString fonts[] = {QStringLiteral("宋体"), QStringLiteral("黑体"), QString(), QStringLiteral("楷体")};
    // Entries count from 1 while the array counts from 0: fonts[0] is stored as Font1, and the
    // empty fonts[2] as Font3, which the dialog leaves out.
    for (int i = 0; i < 4; ++i)
        profile.SetProfileString(QStringLiteral("Fonts"), QStringLiteral("Font%1").arg(i + 1), fonts[i]);
    const struct
    {
        const char* section;
        const char* entry;
        const char16_t* note;
        int value;
    } options[] = {{"Individualing", "AutoBreakPage", u"自动分页", 1},
                   {"Individualing", "PercentVersion", u"百分比显示", 0},
                   {"ResultSetting", "ShowZeroResult", u"显示零值", 1}};
    for (const auto& option : options) {
        const QString section = QString::fromLatin1(option.section);
        const QString entry = QString::fromLatin1(option.entry);
        profile.SetProfileNote(section, entry, QString::fromUtf16(option.note));
        // The parameter number is the value its label stands for, so the integer stored last picks
        // the radio button: AutoBreakPage with 1 shows 是 and PercentVersion with 0 shows 否.
        profile.SetProfileParameter(section, entry, 0, QStringLiteral("否"));
        profile.SetProfileParameter(section, entry, 1, QStringLiteral("是"));
        profile.SetProfileInt(section, entry, option.value);
    }
    COptionsDlg dialog(profile);
    return GrabWidget(dialog);
}

ZAQ_SCREENSHOT("export-settings-dialog.png", "导出设置: 选择页 with 第1页..第6页 (第2页 and 第5页 selected), 全部 "
                                             "clear, 数据 格式 公式 ticked, 确定 and 取消")
{
    CExportSettingsDlg dialog(6);
    // List items count from 0, so item 1 is 第2页 and item 4 is 第5页. Both stay selected only if the
    // list allows multiple selection; in a single-selection list the second call would clear the
    // first.
    dialog.PageListBox()->item(1)->setSelected(true);
    dialog.PageListBox()->item(4)->setSelected(true);
    return GrabWidget(dialog);
}

ZAQ_SCREENSHOT("frame-custom-menu.png", "The main window with a custom menu bar from a menu file: the drop-down 报表 "
                                        "(打开, 计算) and the plain command 退出 in place of the standard menus")
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("demo.mnu"));
    // The byte order mark of little-endian UTF-16. The length is given explicitly, as these are
    // raw bytes and not text.
    QByteArray bytes("\xFF\xFE", 2);
    // Appends a text as a field of fixed width, counted in UTF-16 units and not bytes. Each unit
    // goes low byte first, so 报 (U+62A5) becomes A5 62. Shorter texts are padded with zeros and
    // longer ones cut, which keeps every following field at its offset.
    auto field = [&bytes](const QString& text, int width) {
        QByteArray wide;
        for (QChar unit : text) {
            wide.append(char(unit.unicode() & 0xFF));
            wide.append(char(unit.unicode() >> 8));
        }
        wide.resize(width * 2, '\0');
        bytes.append(wide);
    };
    // One menu entry is 20 + 2 + 4096 + 100 + 3 = 4221 units, or 8442 bytes, whatever its texts.
    // The caption is written twice, in two widths, and the child count is stored as decimal
    // digits.
    auto record = [&field](const QString& caption, const QString& command, int children) {
        field(caption, 20);
        field(QStringLiteral("01"), 2);
        field(command, 4096);
        field(caption, 100);
        field(QString::number(children), 3);
    };
    field(QStringLiteral("MENU2"), 20);
    // A count of 2 makes the next two records the drop-down's entries, so 打开 and 计算 must follow
    // directly. 退出 comes after them and is therefore a top-level command. Adding an entry means
    // raising the count.
    record(QStringLiteral("报表"), QString(), 2);
    record(QStringLiteral("打开"), QStringLiteral("open \"月报.rep\""), 0);
    record(QStringLiteral("计算"), QStringLiteral("recal"), 0);
    record(QStringLiteral("退出"), QStringLiteral("exit"), 0);
    field(QStringLiteral("END"), 20);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    // The file must be flushed and closed before the frame loads it.
    file.close();
    CMainFrame frame;
    frame.resize(800, 400);
    frame.LoadCustomMenu(path);
    QImage image = GrabWidget(frame);
    // Relies on the first record having children: an entry without a drop-down would give a null
    // menu here.
    QMenu* menu = frame.menuBar()->actions().first()->menu();
    menu->popup(frame.mapToGlobal(QPoint(0, frame.menuBar()->height())));
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    QPainter painter(&image);
    // An open menu is a window of its own and is not part of the frame's grab, so it is painted in
    // by hand just under the menu bar.
    painter.drawImage(QPoint(4, frame.menuBar()->height()), menu->grab().toImage());
    menu->hide();
    return image;
}

ZAQ_SCREENSHOT("view-object-menu.png",
               "A report window in data state with a selected chart (its frame and handles, no picture drawn yet) and "
               "its context menu 102 beside it: "
               "剪切 复制 粘贴 清除, 对象打印预览 对象打印, 置于顶层 置于底层, 属性 外观, with the main menu's "
               "shortcuts; 置于顶层 and 置于底层 greyed (the chart is the only item)")
{
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.resize(800, 520);
    auto* document = dynamic_cast<CZaqsDoc*>(session.Open(QString()));
    // Everything below needs the document, so without one the body gives back a null image.
    if (!document)
        return QImage();
    TypeBalanceSheet(*document);
    (void)document->SwitchToDataState(false); // the picture shows the state the report reached
    auto chart = std::make_unique<CGraphItem>();
    // Ties the chart to the page being displayed, so that it appears in the picture.
    chart->page = document->GetCurrentPage();
    chart->settings.SetArea(3, 1, 5, 2);
    chart->SetRect(QRect(QPoint(120, 170), QSize(160, 110)));
    // Ownership passes to the document and chart is null from here on, so the item is addressed by
    // its index: with one item, size 1 gives index 0.
    document->Items().push_back(std::move(chart));
    document->SetSelectedItem(int(document->Items().size()) - 1);
    document->UpdateAllViews(nullptr);
    QImage image = GrabWidget(frame);
    // The caller owns the built menu, and the unique_ptr deletes it. The document's state is
    // passed along so the menu suits data state.
    std::unique_ptr<QMenu> menu(frame.BuildContextMenu(102, document->IsDataState()));
    menu->popup(QPoint(0, 0));
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    QPainter painter(&image);
    // Placed at fixed coordinates in the right half of the 800 pixel wide frame, clear of the
    // chart; a change to the frame or chart size means choosing them again.
    painter.drawImage(QPoint(560, 230), menu->grab().toImage());
    menu->hide();
    return image;
}

ZAQ_SCREENSHOT("frame-file-manager.png", "The file manager docked left over a work folder (月报 and 年报 folders, "
                                         "资产负债表.rep, 利润表.rep, 汇总.shl, 自定义.mnu) and its context menu "
                                         "for a file open: 收藏, 删除, 属性, 发送邮件")
{
    static QTemporaryDir folder;
    const QDir work(folder.path());
    for (const QString& sub : {QStringLiteral("月报"), QStringLiteral("年报")})
        work.mkpath(sub);
    // With the two folders above these make six entries, the number the waiting loop below looks
    // for. Change both together.
    for (const QString& name : {QStringLiteral("资产负债表.rep"), QStringLiteral("利润表.rep"),
                                QStringLiteral("汇总.shl"), QStringLiteral("自定义.mnu")}) {
        QFile file(work.filePath(name));
        file.open(QIODevice::WriteOnly);
    }
    // The variable belongs to the whole process, so its old value is kept and put back at the end;
    // otherwise later pictures would see this folder. It is set before the session is created, so
    // the frame and file manager start with it.
    const QByteArray savedWorkDir = qgetenv("ZAQ_WORK_DIR");
    qputenv("ZAQ_WORK_DIR", folder.path().toLocal8Bit());
    CWindowedSession session;
    CMainFrame& frame = session.Frame();
    frame.resize(900, 520);
    frame.show();
    frame.EnsureFileManagerControl();
    auto* view = dynamic_cast<CFileManagerView*>(frame.FileManagerBar()->Control());
    // The folder is read in the background: wait until it lists every entry.
    for (int pass = 0; view && pass < 200 && view->FileModel()->rowCount(view->rootIndex()) < 6; ++pass) {
        // Handling events is what brings the background results into the model, so sleeping alone
        // would never see the rows arrive. At most 200 passes of 10 ms bound the wait to about two
        // seconds, after which the picture is taken with whatever is listed.
        QApplication::processEvents();
        QThread::msleep(10);
    }
    frame.UpdateCommands();
    // This picture stands if there is no view or no context menu; otherwise it is replaced below.
    QImage image = GrabWidget(frame);
    if (view) {
        const QModelIndex report = view->FileModel()->index(work.filePath(QStringLiteral("资产负债表.rep")));
        const QRect item = view->visualRect(report);
        // The request is made at the centre of the report's row, in viewport coordinates, so the
        // menu is the one for a file.
        view->AskContextMenu(item.center());
        if (QMenu* menu = frame.FileManagerMenu()) {
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            image = GrabWidget(frame);
            QPainter painter(&image);
            // visualRect speaks in viewport coordinates while the image covers the whole frame, so
            // the point is mapped before drawing. The 20 pixels to the right leave the start of
            // the file name visible.
            const QPoint at = view->viewport()->mapTo(&frame, item.center() + QPoint(20, 0));
            painter.drawImage(at, menu->grab().toImage());
            menu->hide();
        }
    }
    // qgetenv gives an empty array for an unset variable, so an empty value is restored by
    // removing the variable.
    if (savedWorkDir.isEmpty())
        qunsetenv("ZAQ_WORK_DIR");
    else
        qputenv("ZAQ_WORK_DIR", savedWorkDir);
    return image;
}
