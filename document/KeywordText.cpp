/*
 * Builds the label text of a keyword cell: caption and value in data state, a placeholder pattern
 * in format state. Format chooses between the two, and FormatValue leaves year, quarter, month and
 * day to FormatDatePart. `bare` puts blanks in place of the caption and has an effect in data
 * state only. An unknown kind gives an empty text.
 */
#include "document/KeywordText.h"

#include "model/StringTable.h"

#include <cmath>

namespace {

constexpr int kCaptionIds[] = {62500, 62501, 62502, 62503, 62504, 62505}; // unit name ... day
// Indexed by kind less kYear, so the order must follow the enumeration: kMonth (4) takes entry 2,
// which is 62508.
constexpr int kPatternIds[] = {62506, 62507, 62508, 62509};                 // year, quarter, month, day
constexpr int kDateCaptionId = 63246;

enum Kind
{
    kUnitName = 0,
    kUnitNumber = 1,
    kYear = 2,
    kQuarter = 3,
    kMonth = 4,
    kDay = 5,
    kCustom = 6,
    kCustomText = 7,
    kDate = 8,
};

const QString kNineBlanks = QStringLiteral("         ");
const QString kThreeBlanks = QStringLiteral("   ");

QString ValueText(const CellValue& value)
{
    // Precision -1 writes the shortest digits that read back as the same number, without an
    // exponent: 1.50 gives "1.5".
    if (value.type == CellValue::Number)
        return QString::number(value.number, 'f', -1);
    return value.text;
}

// A date part as a whole number; 0 (or none) is empty.
QString WholeNumber(const CellValue& value)
{
    double number = value.number;
    if (value.type == CellValue::Text)
        number = value.text.trimmed().toDouble();
    // The fraction is cut, not rounded: 3.9 gives "3" and 0.7 gives an empty text. Text that is no
    // number converts to 0 and so is empty as well.
    if (value.type == CellValue::Empty || std::trunc(number) == 0.0)
        return QString();
    return QString::number(qint64(std::trunc(number)));
}

QString FormatPattern(const KeywordLabel& label)
{
    switch (label.kind) {
    case kUnitName:
        return LoadResString(kCaptionIds[kUnitName]) + QString(30, u'x');
    case kUnitNumber:
        return LoadResString(kCaptionIds[kUnitNumber]) + QString(10, u'x');
    case kYear:
    case kQuarter:
    case kMonth:
    case kDay:
        return LoadResString(kPatternIds[label.kind - kYear]);
    case kCustom:
    case kCustomText:
        return label.customNumeric ? QStringLiteral("xxxxx ") + label.customName
                                   : label.customName + QStringLiteral(": xxxxx");
    case kDate:
        return LoadResString(kDateCaptionId);
    default:
        return QString();
    }
}

QString FormatDatePart(const KeywordLabel& label)
{
    const QString caption = LoadResString(kCaptionIds[label.kind]);
    const QString number = WholeNumber(label.value);
    if (label.bare)
        return number + kThreeBlanks;
    if (number.isEmpty())
        return caption;
    // The comparisons include the leading blank of the loaded caption. With value 3, " Month"
    // gives "3" and " Quarter" gives "QTR: 3"; a caption in other words is appended to the number.
    if (caption == u" Year" || caption == u" Month" || caption == u" Day")
        return number;
    if (caption == u" Quarter")
        return QStringLiteral("QTR: ") + number;
    return number + caption;
}

QString FormatValue(const KeywordLabel& label)
{
    switch (label.kind) {
    case kUnitName:
    case kUnitNumber:
        return (label.bare ? kNineBlanks : LoadResString(kCaptionIds[label.kind])) + ValueText(label.value);
    case kYear:
    case kQuarter:
    case kMonth:
    case kDay:
        return FormatDatePart(label);
    case kCustom:
    case kCustomText:
        // `customNumeric` decides the layout, not the kind: a numeric 12 gives "12 " and the name,
        // a text value the name, ": " and the text.
        if (label.customNumeric)
            return WholeNumber(label.value) + (label.bare ? kThreeBlanks : u' ' + label.customName);
        return (label.bare ? kThreeBlanks : label.customName) + QStringLiteral(": ") + ValueText(label.value);
    case kDate: {
        const QString caption = LoadResString(kDateCaptionId);
        const QString value = ValueText(label.value);
        // Only this caption with a value gets a blank after the colon; otherwise the value follows
        // the colon directly, and an empty date shows as "Date:".
        if (caption == u"Date" && !value.isEmpty() && !label.bare)
            return QStringLiteral("Date: ") + value;
        return (label.bare ? kNineBlanks : caption) + u':' + value;
    }
    default:
        return QString();
    }
}

} // namespace

namespace KeywordText {

QString Format(const KeywordLabel& label)
{
    return label.dataState ? FormatValue(label) : FormatPattern(label);
}

} // namespace KeywordText
