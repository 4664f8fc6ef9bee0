#pragma once
// The assignment statement through which a cell formula is calculated: "let", the formula's area,
// "=" and the formula.
#include "model/CellRange.h"

#include <QString>

class CTable;

// The statement of the formula `text` for `area` (1-based, expanded table): "let B12=...",
// "let B12:D20=...", or "let v_B=..." for a single cell on a row variable area.
QString LetStatementText(const CTable& table, const CellRange& area, const QString& text);
// The same written into `statement`, whose memory is used again when it holds enough and is not shared.
void WriteLetStatement(QString& statement, const CTable& table, const CellRange& area, const QString& text);
// Whether the statement names `area` by its cells ("let B12=", "let B12:D20="), not as a row of the variable area.
bool LetStatementNamesCells(const CTable& table, const CellRange& area);
// Whether `statement` is the statement LetStatementText makes of `text` for `area`, without making it.
bool IsLetStatementOf(QStringView statement, const CTable& table, const CellRange& area, QStringView text);
