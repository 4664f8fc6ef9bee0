// The format dialogs' pictures: the four pages of the cell-attributes sheet and every dialog of table sizes,
// structure, styles, format lock, sorts, lines and view settings, each under a title strip with its caption.
#include "dialogs/base/SpinEdit.h"
#include "dialogs/format/ApplyFormatDlg.h"
#include "dialogs/format/AreaChartDlg.h"
#include "dialogs/format/AreaLineDlg.h"
#include "dialogs/format/CellAttrDlg.h"
#include "dialogs/format/CellStyleDlg.h"
#include "dialogs/format/CombineCellsDlg.h"
#include "dialogs/format/CountDlg.h"
#include "dialogs/format/CurrencySymbolDlg.h"
#include "dialogs/format/DefineCondDlg.h"
#include "dialogs/format/DeleteDlg.h"
#include "dialogs/format/DisplayStyleDlg.h"
#include "dialogs/format/FormatLockDlg.h"
#include "dialogs/format/FormatPasswordDlg.h"
#include "dialogs/format/LineSizeDlg.h"
#include "dialogs/format/LocateDlg.h"
#include "dialogs/format/PageNumberDlg.h"
#include "dialogs/format/PageSortDlg.h"
#include "dialogs/format/ResetVarAreaDlg.h"
#include "dialogs/format/SwapDlg.h"
#include "dialogs/format/TableSizeDlg.h"
#include "dialogs/format/TitleFontDlg.h"
#include "dialogs/format/VarAreaDlg.h"
#include "dialogs/format/ZoomDlg.h"
#include "dialogs/forms/MessageSeam.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

// A short name for the shared seam, so the dialogs below all answer through the same instance.
IMessageSeam& Messages()
{
    return SilentMessages();
}

// Finds a control by its numeric id, so 1022 becomes the object name ctl1022. The class counts
// too: asking for a QComboBox where the control is a QLineEdit gives null, and the callers below
// use the result at once.
template <class Widget>
Widget* Control(QWidget& dialog, int id)
{
    return dialog.findChild<Widget*>(QStringLiteral("ctl%1").arg(id));
}

// One set of values feeds all four pages of the sheet, and the cell-style picture borrows its font
// list. A change here can therefore alter five pictures.
CellAttrFields SampleCellAttributes()
{
    CellAttrFields fields;
    // Sixteen entries, of which the last six repeat the first six. Faces are chosen by position in
    // this list, so inserting a name shifts the meaning of stored indices.
    fields.fontNames = {QStringLiteral("宋体"),     QStringLiteral("黑体"),     QStringLiteral("楷体"),
                        QStringLiteral("仿宋"),     QStringLiteral("隶书"),     QStringLiteral("幼圆"),
                        QStringLiteral("Arial"),    QStringLiteral("Tahoma"),   QStringLiteral("Times New Roman"),
                        QStringLiteral("Courier"),  QStringLiteral("宋体"),     QStringLiteral("黑体"),
                        QStringLiteral("楷体"),     QStringLiteral("仿宋"),     QStringLiteral("隶书"),
                        QStringLiteral("幼圆")};
    fields.type.thousands = 1;
    fields.type.currency = 1;
    fields.font.style = 1;
    // A position in the size list, not a point size: 4 shows as 14 here, and 5 shows as 16 in the
    // cell-style picture.
    fields.font.size = 4;
    fields.font.foreground = 7;
    fields.font.background = 9;
    fields.font.pattern = 1;
    fields.font.keywordCell = 1;
    fields.align.horizontal = 2;
    // -1 means undetermined, as for a selection whose cells differ. The vertical choice then stays
    // empty and the wrap box takes its third state.
    fields.align.vertical = -1;
    fields.align.wrap = -1;
    // The four outer edges share line style 6, the thick outline. The inner lines and the diagonal
    // are set one by one to show different states.
    fields.frame.left = fields.frame.right = fields.frame.top = fields.frame.bottom = 6;
    fields.frame.innerHorizontal = 1;
    // For a line, too, -1 is the undetermined state and is drawn wide and grey; it is not the same
    // as having no line.
    fields.frame.innerVertical = -1;
    fields.frame.falling = 2;
    return fields;
}

// Builds a fresh sheet for each picture, so no page carries over changes from another. The pages
// count from 0: type, font, alignment, frame.
QImage CellAttributesPage(int page)
{
    CellAttrFields fields = SampleCellAttributes();
    CCellAttrDlg sheet(fields, Messages());
    sheet.show();
    sheet.SetCurrentPage(page);
    return DialogPicture(sheet);
}

} // namespace

ZAQ_SCREENSHOT("dialog-cell-attributes-type.png",
               "单元格属性, page 单元类型: 数值 chosen, 逗号 and 货币符号 ticked, 2 decimals, preview ￥12,345.67; "
               "buttons 确定 取消 帮助, no 应用")
{
    return CellAttributesPage(0);
}

ZAQ_SCREENSHOT("dialog-cell-attributes-font.png",
               "单元格属性, page 字体图案: 宋体 粗体 14, navy on yellow with the forward hatch, the keyword colour "
               "offered, the sample 样本Sample drawn so")
{
    return CellAttributesPage(1);
}

ZAQ_SCREENSHOT("dialog-cell-attributes-align.png",
               "单元格属性, page 对齐: horizontal 居中, vertical without a choice, the wrap box in its third state")
{
    return CellAttributesPage(2);
}

ZAQ_SCREENSHOT("dialog-cell-attributes-frame.png",
               "单元格属性, page 边框: a thick outline, a thin inner horizontal line, the inner vertical line "
               "undetermined (wide grey), a dashed falling diagonal; the line list with 无 and seven styles")
{
    return CellAttributesPage(3);
}

ZAQ_SCREENSHOT("dialog-table-size.png", "表尺寸: 行数 20, 列数 10")
{
    TableSizeFields fields;
    fields.rows = 20;
    fields.columns = 10;
    CTableSizeDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-row-height.png", "行高: the area B2:D5 read-only, 16 mm for 45 units")
{
    LineSizeFields fields;
    // Heights are kept in units and shown in millimetres. The figures agree with 72 units to the
    // inch: 45 x 25.4 / 72 = 15.9, shown as 16.
    fields.units = 45;
    fields.areaText = QStringLiteral("B2:D5");
    CLineSizeDlg dialog(CLineSizeDlg::Kind::RowHeight, fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-column-width.png", "列宽: the area C1:C20 read-only, 25 mm")
{
    LineSizeFields fields;
    // By the same ratio 72 units are 25.4 mm, shown as 25.
    fields.units = 72;
    fields.areaText = QStringLiteral("C1:C20");
    CLineSizeDlg dialog(CLineSizeDlg::Kind::ColumnWidth, fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-count.png", "插入表页: label 插入表页数量: and the count 3")
{
    CountFields fields;
    // The kind selects caption and label, so one dialog class serves several counting commands.
    fields.kind = CountFields::InsertPages;
    fields.count = 3;
    CCountDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-swap.png", "交换列: 源列号: A,C and 目标列号: D,F")
{
    SwapFields fields;
    // Kind 2 is the swap of columns, which is why both lists hold letters.
    fields.kind = 2;
    fields.source = QStringLiteral("A,C");
    fields.target = QStringLiteral("D,F");
    CSwapDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-delete.png", "删除表页: the list 1,8,14, a condition 年=2004 and the button 条件...")
{
    DeleteFields fields;
    // Kind 3 is the deletion of pages, so the list holds page numbers separated by commas.
    fields.kind = 3;
    fields.list = QStringLiteral("1,8,14");
    fields.condition = QStringLiteral("年=2004");
    CDeleteDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-define-condition.png",
               "定义条件: 单位编号 = \"0101\" joined by 并且 to 年 >= 2004, the value lists filled")
{
    ConditionFields fields;
    // The flags tell which keywords the dialog may offer. The combo positions used below depend on
    // them, so changing a flag can make an index point to another keyword.
    fields.keywords = {true, true, true, false, true, false};
    fields.unitNumbers = {QStringLiteral("0101"), QStringLiteral("0102")};
    fields.years = {QStringLiteral("2004"), QStringLiteral("2005")};
    CDefineCondDlg dialog(fields, Messages());
    // Index 1 is 单位编号 in the field combo, and index 3 is the equals sign in the relation combo.
    Control<QComboBox>(dialog, 1022)->setCurrentIndex(1);
    Control<QComboBox>(dialog, 1012)->setCurrentIndex(3);
    // The value is typed into the editable combo, so it need not match an entry of the list.
    Control<QComboBox>(dialog, 1023)->setEditText(QStringLiteral("0101"));
    // 并且 is clicked before the second condition is filled in, as a user would have to join the two
    // first.
    Control<QAbstractButton>(dialog, 1006)->click();
    // Index 2 is 年 among the fields, and index 5 is >= among the relations.
    Control<QComboBox>(dialog, 1024)->setCurrentIndex(2);
    Control<QComboBox>(dialog, 1025)->setCurrentIndex(5);
    Control<QComboBox>(dialog, 1026)->setEditText(QStringLiteral("2004"));
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-cell-style.png",
               "单元风格: 黑体 粗斜体 16, red on silver with the diagonal cross, 居右 and 居下, the sample in the "
               "lower right")
{
    CellStyleFields fields;
    // Just the font names are borrowed from the sample; face 1 is then 黑体.
    fields.fontNames = SampleCellAttributes().fontNames;
    fields.face = 1;
    fields.style = 4;
    fields.size = 5;
    // Colours are palette positions: 14 is red and 15 silver. The display-style picture uses 15
    // for its silver grid as well.
    fields.foreground = 14;
    fields.background = 15;
    fields.pattern = 3;
    // Horizontal 3 is 居右, one step beyond the 2 that stands for 居中 in the sample attributes.
    fields.horizontal = 3;
    fields.vertical = 3;
    CCellStyleDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-combine-cells.png",
               "组合单元: the area B2:D4 disabled, buttons 整体组合 按行组合 按列组合 取消组合 放弃")
{
    CombineCellsRequest request;
    // The order is left column, top row, right column, bottom row, all counted from 0. Column 1,
    // row 1 is B2 and column 3, row 3 is D4.
    request.area = CellArea{1, 1, 3, 3};
    CCombineCellsDlg dialog(request, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-variable-area.png", "设置可变区: 行可变 chosen, 数量 10")
{
    VarAreaFields fields;
    // Only the count is set; 行可变 is the preset choice.
    fields.count = 10;
    CVarAreaDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-reset-variable-area.png", "重新设置可变区: 可变区大小: 12")
{
    ResetVarAreaFields fields;
    fields.count = 12;
    CResetVarAreaDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-apply-format.png", "套用格式: the eleven formats, 边框式 chosen and its preview")
{
    ApplyFormatFields fields;
    // Counted from 0, so 6 is the seventh of the eleven formats.
    fields.index = 6;
    CApplyFormatDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-format-lock.png", "格式加锁: 新口令 and 确认口令, both masked")
{
    QString password;
    CFormatLockDlg dialog(password, Messages());
    // The control masks what is typed, so the picture shows the length of the text but not the
    // text.
    Control<QLineEdit>(dialog, 1000)->setText(QStringLiteral("secret"));
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-format-password.png", "验证格式口令: the prompt 请输入格式口令: and a masked field")
{
    QString password;
    // A default request is enough to bring up the prompt; the string would receive the entry.
    CFormatPasswordDlg dialog(FormatPasswordRequest{}, password, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-page-sort.png",
               "表页排序: three key combos (年 in the first, 月 in the second), 递增/递减 for each, the 说明 text")
{
    PageSortFields fields;
    // Keys count from 0, so this turns the direction of the second key and leaves the others at
    // their default.
    fields.keys[1].direction = 1;
    CPageSortDlg dialog(fields, Messages());
    // In this dialog's key list index 0 is 年 and index 2 is 月. The define-condition combos have
    // another order, where 年 is index 2.
    Control<QComboBox>(dialog, 1022)->setCurrentIndex(0);
    Control<QComboBox>(dialog, 1012)->setCurrentIndex(2);
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-variable-area-sort.png",
               "可变区（行可变表）排序: three edits in place of the combos, the first key B")
{
    PageSortFields fields;
    // Zero switches the same dialog class from sorting pages to sorting a variable area. The keys
    // are then edits, which is why the next control is fetched as a QLineEdit and not as a combo.
    fields.pageSort = 0;
    CPageSortDlg dialog(fields, Messages());
    Control<QLineEdit>(dialog, 1000)->setText(QStringLiteral("B"));
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-area-lines.png", "区域画线: 网线 chosen, the line style combo on the thin solid line")
{
    AreaLineFields fields;
    CAreaLineDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-locate.png", "定位: 页号 2, 行号 15, 列号 C")
{
    LocateFields fields;
    fields.page = 2;
    fields.row = 15;
    // Page, row and column count from 1 here, so 3 is column C. In a CellArea the same column
    // would be 2.
    fields.column = 3;
    CLocateDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-area-chart.png",
               "区域作图: the area B2:E6@1 disabled, 标题, GRAPH_1, X标题, Y标题, 行 and 当前表页 chosen, the keywords "
               "disabled, ten chart-type buttons with the second inverted")
{
    AreaChartFields fields;
    fields.title = QStringLiteral("标题");
    fields.name = QStringLiteral("GRAPH_1");
    fields.xTitle = QStringLiteral("X标题");
    fields.yTitle = QStringLiteral("Y标题");
    // Columns 1 to 4 and rows 1 to 5, counted from 0, give B2:E6.
    fields.area = CellArea{1, 1, 4, 5};
    // Chart types count from 0 as well, so 1 inverts the second button.
    fields.chartType = 1;
    CAreaChartDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-zoom.png", "显示比例: the label 显示比例( 30%——900% ): and 100")
{
    ZoomFields fields;
    // No field is set: 100 is the default zoom.
    CZoomDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-display-style.png", "显示风格: 隐藏行标 ticked, 标准颜色 text whole, the grid colour silver")
{
    DisplayStyleFields fields;
    fields.hideRowHeaders = 1;
    fields.gridColor = 15;
    CDisplayStyleDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-currency-symbol.png", "设置常用货币符号: ＄美元 chosen")
{
    CurrencySymbolFields fields;
    fields.choice = 1;
    CCurrencySymbolDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-page-number.png", "设置页号: 全部打开 chosen, 页号 1, buttons 确定 取消")
{
    PageNumberFields fields;
    fields.sheets = 3;
    CPageNumberDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-title-font.png", "标题字体: a face of the display, 粗体, 16, 加下划线 ticked")
{
    TitleFontFields fields;
    fields.face = QStringLiteral("Noto Sans CJK SC");
    // A plain size with the face given by name, unlike the cell font dialogs, which take positions
    // in lists.
    fields.size = 16;
    fields.bold = true;
    fields.underline = true;
    CTitleFontDlg dialog(fields, Messages());
    return DialogPicture(dialog);
}
