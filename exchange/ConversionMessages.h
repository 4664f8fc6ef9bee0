#pragma once
// What a failed conversion shows: "文件格式不支持!" for a file kind that is not supported here, otherwise
// "转换" and "文件失败!请查是否有相应的ODBC驱动程序" in the status bar; the detail goes to the error log.
class CStoreError;

namespace ConversionMessages {

inline constexpr int kConvert = 62063;            // "转换"
inline constexpr int kFailedText = 62024;         // "文件失败! 请查是否有相应的ODBC驱动程序" (text files)
inline constexpr int kFailed = 62025;             // "文件失败!请查是否有相应的ODBC驱动程序"
inline constexpr int kFormatNotSupported = 62976; // "文件格式不支持!"
inline constexpr int kMakeFileError = 62962;      // "生成文件错！"

// `failedTextId`: kFailed, or kFailedText for the conversion of a text file.
void ShowFailure(const CStoreError& error, int failedTextId = kFailed);

} // namespace ConversionMessages
