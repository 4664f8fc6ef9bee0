// The small information dialogs' pictures: the log viewer, the tip of the day, the system information, a
// notice and the two dialogs of embedded objects.
#include "dialogs/format/DailyTipDlg.h"
#include "dialogs/format/LogFileDlg.h"
#include "dialogs/format/NoticeDlg.h"
#include "dialogs/format/ObjectLookDlg.h"
#include "dialogs/format/ObjectPropDlg.h"
#include "dialogs/format/SysInfoDlg.h"
#include "model/UnicodeTextFile.h"
#include "tests/screenshots/DialogPicture.h"
#include "tests/screenshots/ScreenshotRegistry.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Pictures of dialogs that need only their own input: each picture fills a fields structure or
// writes a small file, builds the dialog from it and returns what DialogPicture makes of it. The
// log and tip dialogs take a path, so WriteUtf16File first puts their text on disk as UTF-16LE
// behind the byte order mark FF FE. If the file cannot be opened nothing is written and nothing is
// reported, and the fault shows only in the picture.
void WriteUtf16File(const QString& path, const QString& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray("\xFF\xFE", 2) + CUnicodeTextFile::ToUtf16Le(text));
}
} // namespace

ZAQ_SCREENSHOT("dialog-log-file.png",
               "公式与命令的日志文件: two runs of the log (their headers and a formula error each) in the edit; "
               "buttons 清除 保存 关闭")
{
    // Declared before the dialog, so it is destroyed after it: QTemporaryDir deletes the folder
    // and the log in its destructor.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zaqerr.log"));
    // Each run opens with an empty line and a dated header, followed by one error line, so the
    // edit shows where one run ends and the next begins.
    WriteUtf16File(path, QStringLiteral("\r\n2026年12月30日 9时5分 开始运行日志......\r\n"
                                        "表页1 C5: 公式 sum(A1:A) 语法错误\r\n"
                                        "\r\n2026年12月31日 14时20分 开始运行日志......\r\n"
                                        "命令 GFIND FOR ;V_B>100: 不存在可变区！\r\n"));
    CLogFileDlg dialog(path, {}, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-daily-tip.png",
               "日积月累: the white panel with 你知道吗... over the first tip, 下一个 and 关闭 at the right, the box "
               "在开始时启动日积月累 ticked below")
{
    QTemporaryDir dir;
    DailyTipFields fields;
    fields.tipsPath = dir.filePath(QStringLiteral("zaqw.txt"));
    // The first line starts with a semicolon and is not the tip expected in the picture; the line
    // about F1 is.
    WriteUtf16File(fields.tipsPath, QStringLiteral("; tips\r\n按 F1 可以随时得到当前操作的帮助。\r\n"
                                                   "在格式状态下定义的公式对所有表页有效。\r\n"));
    CDailyTipDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-system-information.png",
               "ZAQ-系统信息: computer name, Debian GNU/Linux 12, an Intel processor, memory grouped by threes "
               "with Bytes, 1920×1080, 51,234M Bytes; 确定")
{
    SystemInformation information;
    information.computerName = QStringLiteral("report-host");
    information.operatingSystem = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    information.processor = QStringLiteral("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
    // Both memory sizes are above 4294967295, so they need 64 bits as well as the grouping by
    // threes.
    information.totalMemory = 8241434624ULL;
    information.availableMemory = 5123456789ULL;
    information.screenWidth = 1920;
    information.screenHeight = 1080;
    // The suffix ULL keeps the product in 64 bits: 51234 * 1024 * 1024 is 53722742784, which would
    // overflow an int. The dialog is expected to show it as 51,234M.
    information.freeDiskSpace = 51234ULL * 1024 * 1024;
    CSysInfoDlg dialog(information, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-notice.png", "提示: the caller's question, the box 以后同样情况默认采用这次的选择, 是 and 否")
{
    NoticeFields fields;
    fields.text = QStringLiteral("表页中有图形对象，HTML 文件中将不包含这些对象。是否继续？");
    CNoticeDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-object-look.png", "对象外观: 透明显示 clear, 外边框线 ticked; 确定 取消")
{
    // Filled by position: the first value is the transparent display (0, clear), the second the
    // outer border (1, ticked). Reordering the structure's members would swap the boxes without a
    // compile error.
    ObjectLookFields fields{0, 1};
    CObjectLookDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}

ZAQ_SCREENSHOT("dialog-object-properties.png",
               "属性: name 图表1 and data area A1:D5 read-only, scale 150 % with spin buttons, 相对于原始尺寸 "
               "ticked; 确定 取消")
{
    ObjectPropFields fields;
    fields.name = QStringLiteral("图表1");
    fields.dataArea = QStringLiteral("A1:D5");
    fields.scale = 150;
    fields.relativeToOriginal = 1;
    CObjectPropDlg dialog(fields, SilentMessages());
    return DialogPicture(dialog);
}
