#pragma once
// PDF output of a print job: the job prints through Qt's PDF printer (A4, layout margins 0) into a spool file,
// which is then copied to a new file beside the target, synced and renamed over it. The target holds either
// its old content or the whole new PDF, never a part.
#include <QString>

class CReportPrintJob;

namespace PdfOutput {

enum class Result
{
    Written,      // the target holds the new PDF
    PrintFailed,  // the job printed nothing ("PDF输出失败!" or the job's own message)
    CopyFailed,   // the PDF was made but could not replace the target, which is as it was
};

// The message of a PDF output that printed nothing.
QString FailureText();

// Prints `job` to the PDF file `target`. `error` gets the message to show when the result is not Written.
Result WritePdf(CReportPrintJob& job, const QString& target, QString& error);

} // namespace PdfOutput
