#pragma once
// String-table texts with printf placeholders (%d, %i, %s, %f, %.0f) filled in order with ready-made texts.
#include <QString>
#include <QStringList>

namespace ResourceText {
// The text of string `id` with its placeholders replaced, from the left, by `values`; placeholders beyond the
// values stay as they are.
QString Filled(int id, const QStringList& values);
// The same for a text at hand.
QString FilledText(QString text, const QStringList& values);
} // namespace ResourceText
