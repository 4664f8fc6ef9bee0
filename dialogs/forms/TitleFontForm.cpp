/*
 * Lets the user edit a chart title's face, style, size, underline and strike-out. Init fills the
 * lists and, for an empty face, the starting values; Exchange loads the controls from the fields
 * or saves them back, and it searches the face list, so Init has to come first.
 */
#include "dialogs/forms/TitleFontForm.h"

#include "model/StringTable.h"

namespace {
// The order is the style code that Exchange computes, 1 for italic plus 2 for bold, so it must not
// be sorted by id.
constexpr int kStyleTextIds[] = {63129, 63131, 63130, 63133}; // 普通, 斜体, 粗体, 粗斜体
constexpr int kOfferedSizes[] = {9, 12, 14, 16, 20, 24, 30, 72};
constexpr int kDefaultSize = 9;
constexpr int kMaxSize = 999;
} // namespace

QString CTitleFontForm::RecordFace(const QString& face)
{
    qsizetype length = qMin<qsizetype>(face.size(), TitleFontFields::kMaxFaceLength);
    // Only a cut can split a pair: with 16 units and a high surrogate at index 14, the length
    // drops from 15 to 14.
    if (length > 0 && length < face.size() && face[length - 1].isHighSurrogate())
        --length;
    return face.left(length);
}

void CTitleFontForm::Init(IDialogControls& controls)
{
    QStringList faces = m_faces;
    faces.sort(Qt::CaseInsensitive);
    controls.SetItems(kFaceId, faces);
    QStringList styles;
    for (int id : kStyleTextIds)
        styles << LoadResString(id);
    controls.SetItems(kStyleId, styles);
    QStringList sizes;
    for (int size : kOfferedSizes)
        sizes << QString::number(size);
    controls.SetItems(kSizeId, sizes);
    if (m_fields.face.isEmpty()) {
        m_fields.face = RecordFace(m_displayFace);
        m_fields.size = kDefaultSize;
        m_fields.italic = m_fields.bold = m_fields.underline = m_fields.strikeOut = false;
    }
}

void CTitleFontForm::Exchange(CFieldExchange& exchange)
{
    IDialogControls& controls = exchange.Controls();
    int underline = m_fields.underline ? 1 : 0;
    int strikeOut = m_fields.strikeOut ? 1 : 0;
    int style = (m_fields.italic ? 1 : 0) + (m_fields.bold ? 2 : 0);
    if (!exchange.Saving()) {
        const QStringList faces = controls.Items(kFaceId);
        int face = -1;
        // A prefix is enough because the stored face may be cut: "Courier New Bal" still finds
        // "Courier New Baltic". The first match in list order wins; no match gives -1.
        for (int position = 0; position < faces.size() && face < 0; ++position)
            if (faces[position].startsWith(m_fields.face))
                face = position;
        controls.SetValue(kFaceId, face);
    }
    exchange.Selection(kStyleId, style);
    exchange.Integer(kSizeId, m_fields.size, 1, kMaxSize);
    exchange.Check(kUnderlineId, underline);
    exchange.Check(kStrikeOutId, strikeOut);
    // After a failed exchange the face and the flags keep their old values.
    if (!exchange.Saving() || exchange.Failed())
        return;
    // A face the display does not have stays as it was.
    if (!controls.Text(kFaceId).isEmpty())
        m_fields.face = RecordFace(controls.Text(kFaceId));
    m_fields.italic = style == 1 || style == 3;
    m_fields.bold = style == 2 || style == 3;
    m_fields.underline = underline == 1;
    m_fields.strikeOut = strikeOut == 1;
}
