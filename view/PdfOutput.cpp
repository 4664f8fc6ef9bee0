/*
 * Prints a job to a PDF in a temporary folder and then copies the finished file over the target.
 * The target is not touched until printing has succeeded and the spool file has content, so a
 * failure before that leaves it alone.
 */
#include "view/PdfOutput.h"

#include "document/SafeFileCopy.h"
#include "view/ReportPrintJob.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

namespace PdfOutput {

QString FailureText()
{
    return QString::fromUtf8("PDF输出失败!");
}

Result WritePdf(CReportPrintJob& job, const QString& target, QString& error)
{
    error.clear();
    // Its destructor removes the folder with the spool file on every return path.
    const QTemporaryDir spool;
    if (!spool.isValid()) {
        error = FailureText();
        return Result::PrintFailed;
    }
    const QString spoolFile = spool.filePath(QStringLiteral("report.pdf"));
    {
        // The printer lives in its own block so that it is destroyed before the file is examined
        // and copied.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Point));
        printer.setOutputFileName(spoolFile);
        if (!job.Run(printer)) {
            error = job.ErrorText().isEmpty() ? FailureText() : job.ErrorText();
            return Result::PrintFailed;
        }
    }
    // The file is complete once the painter has ended; a missing or empty one is a failed output.
    const QFileInfo written(spoolFile);
    if (!written.exists() || written.size() == 0) {
        error = FailureText();
        return Result::PrintFailed;
    }
    if (!SafeFileCopy::CopyOver(spoolFile, target)) {
        error = FailureText();
        return Result::CopyFailed;
    }
    return Result::Written;
}

} // namespace PdfOutput
