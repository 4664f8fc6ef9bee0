#pragma once
// The font of a chart title (dialog 30724 "标题字体"): the face (combo 1022, the display's scalable families,
// sorted), the style (combo 1012: "普通", "斜体", "粗体", "粗斜体", position italic + 2 x bold), the size (editable
// combo 1023 offering 9, 12, 14, 16, 20, 24, 30, 72; a typed size within 1-999), underline (check 1001 "加下划线")
// and strike-out (check 1076 "加删除线"). An empty face starts from the display's face at 9 points; the face is
// kept to 15 UTF-16 units, never cut inside a surrogate pair.
#include "dialogs/forms/DialogForm.h"
#include "model/FormatDialogFields.h"

class CTitleFontForm : public CDialogForm
{
public:
    static constexpr int kFaceId = 1022;
    static constexpr int kStyleId = 1012;
    static constexpr int kSizeId = 1023;
    static constexpr int kUnderlineId = 1001;
    static constexpr int kStrikeOutId = 1076;

    CTitleFontForm(TitleFontFields& fields, QStringList faces, QString displayFace)
        : m_fields(fields), m_faces(std::move(faces)), m_displayFace(std::move(displayFace))
    {
    }

    // The face as the record keeps it: at most 15 UTF-16 units, a surrogate pair kept whole or left out.
    static QString RecordFace(const QString& face);

    void Init(IDialogControls& controls) override;
    void Exchange(CFieldExchange& exchange) override;

private:
    TitleFontFields& m_fields;
    QStringList m_faces;
    QString m_displayFace;
};
