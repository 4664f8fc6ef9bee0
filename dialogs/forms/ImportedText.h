#pragma once
// A text file imported into an edit at its caret: the file's bytes as text (UTF-16LE after the mark FF FE,
// else the program's multibyte code page; NUL characters become blanks) and the insertion.
#include <QByteArray>
#include <QString>

#include <optional>

// An odd byte left after UTF-16LE pairs is dropped.
QString DecodeImportedText(const QByteArray& bytes);

// `text` with `inserted` before position `caret`; nothing when the caret lies beyond the text.
std::optional<QString> InsertAtCaret(const QString& text, qsizetype caret, const QString& inserted);
