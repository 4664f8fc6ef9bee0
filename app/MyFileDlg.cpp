/*
 * Adapts Qt's file dialog by finding its child widgets by object name and adding rows to its grid
 * layout. The constructor sets up filters, start folder and name checker, and SetMode then fits
 * labels and controls to the mode. SetFolder and SetCondition have to come before SetMode for
 * their values to appear in the added boxes. On OK, accept() takes the shown folder in folder
 * mode; otherwise it builds an absolute path, passes it to the checker and closes only when the
 * name is accepted.
 */
#include "app/MyFileDlg.h"

#include "app/TypedCommand.h"

#include "model/GlobalServices.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The OK button of each mode.
const QString kOkTexts[] = {QStringLiteral("打开"),   QStringLiteral("执行"), QStringLiteral("设置路径"),
                            QStringLiteral("另存为"), QStringLiteral(" 打开 "), QStringLiteral("保存"),
                            QStringLiteral("打开"),   QStringLiteral("采集"), QStringLiteral("采集"),
                            QStringLiteral("导入")};

// These are the object names Qt gives the children of its own file dialog. They are lookup keys
// for findChild, so they must match Qt's spelling exactly.
const QString kFileNameEdit = QStringLiteral("fileNameEdit");
const QString kFileNameLabel = QStringLiteral("fileNameLabel");
const QString kFileTypeLabel = QStringLiteral("fileTypeLabel");
const QString kFileTypeCombo = QStringLiteral("fileTypeCombo");
const QString kLookInLabel = QStringLiteral("lookInLabel");
const QString kButtonBox = QStringLiteral("buttonBox");


} // namespace

const QStringList& CMyFileDlg::ControlNames()
{
    static const QStringList names = {kLookInLabel, kFileNameLabel, kFileNameEdit, kFileTypeLabel, kFileTypeCombo,
                                      kButtonBox};
    return names;
}

CMyFileDlg::CMyFileDlg(bool open, const QString& defaultExtension, const QString& fileName, const QString& filter,
                       QWidget* parent)
    : QFileDialog(parent)
{
    // The child widgets and the layout used below exist only in Qt's own dialog; with a native one
    // the lookups would find nothing.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::DontConfirmOverwrite, true);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QString extension = defaultExtension;
    // Both "*.rep" and ".rep" become "rep".
    extension.remove(QStringLiteral("*.")).remove(u'.');
    setDefaultSuffix(extension);
    setNameFilters(QtFilters(filter));
    if (!CFileNameCheck::RememberedFolder().isEmpty())
        setDirectory(CFileNameCheck::RememberedFolder());
    if (!fileName.isEmpty())
        selectFile(fileName);
    m_pFiles = std::make_unique<CProgramFileSystem>();
    // The checker is given the file system object by reference. m_pFiles is declared before
    // m_pCheck, so it is destroyed after it.
    m_pCheck = std::make_unique<CFileNameCheck>(*m_pFiles, *GlobalServices().GetUiHost(), TypedCommand::Run);
    connect(this, &QFileDialog::filterSelected, this, &CMyFileDlg::OnTypeChanged);
    ApplyMode();
}

void CMyFileDlg::SetNameCheck(std::unique_ptr<CFileNameCheck> check)
{
    m_pCheck = std::move(check);
}

// Takes the parts in pairs of name and pattern and stops at the first empty name, which the
// closing "||" produces. "a(*.rep)|*.rep|b|*.*||" splits into six parts: the pairs at 0 and 2 give
// "a(*.rep)" and "b(*.*)", and the empty part at 4 ends the loop. A name that already has a
// parenthesis keeps its own pattern text.
QStringList CMyFileDlg::QtFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i).isEmpty())
            break;
        QString name = parts.at(i);
        if (!name.contains(u'('))
            name += QStringLiteral("(%1)").arg(parts.at(i + 1));
        filters.push_back(name);
    }
    return filters;
}

// All names are looked up before the first control is hidden, so a missing one leaves the dialog
// as it was.
bool CMyFileDlg::HideControls(QFileDialog& dialog, const QStringList& names)
{
    QList<QWidget*> controls;
    for (const QString& name : names) {
        QWidget* control = dialog.findChild<QWidget*>(name);
        if (!control)
            return false;
        controls.push_back(control);
    }
    for (QWidget* control : controls)
        control->hide();
    return true;
}

QLineEdit* CMyFileDlg::FileNameEdit() const
{
    return findChild<QLineEdit*>(kFileNameEdit);
}

void CMyFileDlg::SetMode(int mode)
{
    // The range matches the ten entries of kOkTexts, which ApplyMode indexes without a check: mode
    // 12 becomes 9, mode -1 becomes 0.
    m_nMode = qBound(0, mode, 9);
    ApplyMode();
}

// Runs from the constructor with mode 0 and again on each SetMode. The null tests on the two edit
// pointers keep a repeated call from adding a second row.
void CMyFileDlg::ApplyMode()
{
    setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围"));
    setLabelText(QFileDialog::FileName, QStringLiteral("文件名"));
    setLabelText(QFileDialog::FileType, QStringLiteral("文件类型"));
    setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    setLabelText(QFileDialog::Accept, kOkTexts[m_nMode]);
    if (m_nMode == CFileNameCheck::SaveAs || m_nMode == CFileNameCheck::Save || m_nMode == CFileNameCheck::SetFolder)
        setLabelText(QFileDialog::LookIn, QStringLiteral("保存在"));
    if (m_nMode == CFileNameCheck::OpenNoReadOnly || m_nMode == CFileNameCheck::Import)
        setOption(QFileDialog::ReadOnly, false);
    // This block runs once per dialog, so the folder must already be set by then. The disabled
    // edit only displays the folder; directoryEntered keeps it and m_strFolder in step with
    // browsing.
    if (m_nMode == CFileNameCheck::SetFolder && !m_pFolderEdit) {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly, true);
        HideControls(*this, {kFileNameEdit, kFileNameLabel, kFileTypeLabel, kFileTypeCombo});
        m_pFolderEdit = new QLineEdit(this);
        m_pFolderEdit->setObjectName(QStringLiteral("ctl65531"));
        m_pFolderEdit->setEnabled(false);
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(m_pFolderEdit, grid->rowCount(), 0, 1, grid->columnCount() - 1);
        if (!m_strFolder.isEmpty())
            setDirectory(m_strFolder);
        m_pFolderEdit->setText(directory().absolutePath());
        connect(this, &QFileDialog::directoryEntered, this, [this](const QString& folder) {
            m_strFolder = folder;
            m_pFolderEdit->setText(folder);
        });
    }
    if (m_nMode == CFileNameCheck::CollectWithCondition && !m_pConditionEdit)
        AddConditionRow();
    if (m_pConditionEdit)
        m_pConditionEdit->setText(m_strCondition);
}

// The new row goes below the existing ones. The edit starts at column 1 and leaves the last column
// free: with 3 columns it spans 3 - 2 = 1.
void CMyFileDlg::AddConditionRow()
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* label = new QLabel(QStringLiteral("采集条件"), this);
    label->setObjectName(QStringLiteral("ctl65532"));
    m_pConditionEdit = new QLineEdit(this);
    m_pConditionEdit->setObjectName(QStringLiteral("ctl65533"));
    if (grid) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(m_pConditionEdit, row, 1, 1, grid->columnCount() - 2);
    }
}

// Only the text in the name box is rewritten; the path is checked later, in accept().
void CMyFileDlg::OnTypeChanged(const QString& typeText)
{
    if (QLineEdit* edit = FileNameEdit())
        edit->setText(CFileNameCheck::NameForType(edit->text(), typeText));
}

void CMyFileDlg::accept()
{
    // Folder mode has its name box hidden, so the folder being shown is the answer and the checker
    // is not asked. Calling QDialog::accept directly closes the dialog without QFileDialog's own
    // handling of the selection.
    if (m_nMode == CFileNameCheck::SetFolder) {
        m_strFolder = directory().absolutePath();
        m_chosen = CFileNameCheck::Result{true, m_strFolder, QString()};
        QDialog::accept();
        return;
    }
    const QString typed = FileNameEdit() ? FileNameEdit()->text().trimmed() : QString();
    // With no name typed, OK does nothing and the dialog stays open.
    if (typed.isEmpty())
        return;
    // A relative name is resolved against the folder the dialog shows, not the process's current
    // folder.
    const QString path = QFileInfo(typed).isAbsolute() ? typed : directory().absoluteFilePath(typed);
    // A folder typed or chosen is entered, as the Qt dialog does.
    if (QFileInfo(path).isDir()) {
        QFileDialog::accept();
        return;
    }
    if (m_pConditionEdit)
        m_strCondition = m_pConditionEdit->text().trimmed();
    // The result is stored even when the name is refused, so after a refusal `accepted` in
    // Chosen() is false. The condition is reread from its box first, since the checker receives it
    // too.
    m_chosen = m_pCheck->Check(m_nMode, path, m_strCondition);
    if (m_chosen.accepted)
        QDialog::accept();
}
