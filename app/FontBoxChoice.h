#pragma once
// What a choice in the format toolbar's font-name or font-size box does to a report: the chosen index becomes
// the font-name (10) or font-size (12) property of the selection, through the one area operation; the report is
// marked modified, its views and its server items are told. Window-free.
class CZaqsDoc;

namespace FontBoxChoice {
// The status of the area operation (0 done).
int Apply(CZaqsDoc& document, int property, int index);
} // namespace FontBoxChoice
