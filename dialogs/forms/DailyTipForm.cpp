/*
 * Shows tips one at a time from a text file and remembers between runs where reading stopped. The
 * fields come from the profile through LoadSettings, Init opens the file and sets the reader to
 * the stored position, and each further tip moves the reader on. Close must run before
 * StoreSettings, or the old position is written back.
 */
#include "dialogs/forms/DailyTipForm.h"

#include "dialogs/forms/MessageSeam.h"
#include "model/ConfigProfile.h"
#include "model/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {
const QString kSection = QStringLiteral("Tip");
const QString kStartUpEntry = QStringLiteral("StartUp");
const QString kFilePosEntry = QStringLiteral("FilePos");
const QString kTimeStampEntry = QStringLiteral("TimeStamp");
} // namespace

QString CDailyTipForm::CTimeText(const QDateTime& time)
{
    const QLocale c = QLocale::c();
    const QDate date = time.date();
    const QTime clock = time.time();
    // The width 3 of the day gives both the separating space and the padding: day 5 follows two
    // spaces, day 12 one.
    return QString::asprintf("%s %s%3d %02d:%02d:%02d %d", qPrintable(c.dayName(date.dayOfWeek(), QLocale::ShortFormat)),
                             qPrintable(c.monthName(date.month(), QLocale::ShortFormat)), date.day(), clock.hour(),
                             clock.minute(), clock.second(), date.year());
}

QString CDailyTipForm::CreationText(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime birth = info.birthTime();
    return CTimeText(birth.isValid() ? birth : info.lastModified());
}

QString CDailyTipForm::TipsPath(const QString& workDir, const QString& language)
{
    return QDir(workDir).filePath(language + QStringLiteral("/zaqw.txt"));
}

void CDailyTipForm::LoadSettings(const CConfigProfile& profile, DailyTipFields& fields)
{
    // Without an entry startUp is 0, which Init shows as a ticked box.
    fields.startUp = profile.GetProfileInt(kSection, kStartUpEntry, 0);
    fields.filePos = profile.GetProfileInt(kSection, kFilePosEntry, 0);
    fields.timeStamp = profile.GetProfileString(kSection, kTimeStampEntry);
}

void CDailyTipForm::StoreSettings(CConfigProfile& profile, const DailyTipFields& fields)
{
    profile.SetProfileInt(kSection, kStartUpEntry, fields.startUp);
    profile.SetProfileInt(kSection, kFilePosEntry, int(fields.filePos));
    profile.SetProfileString(kSection, kTimeStampEntry, fields.timeStamp);
}

void CDailyTipForm::Init(IDialogControls& controls)
{
    // The field is the reverse of the box: 0 means ticked, any other value unticked. Confirm turns
    // it back the same way.
    controls.SetValue(kStartUpId, m_fields.startUp ? 0 : 1);
    const CTipFileReader::OpenResult opened = m_reader.Open(m_fields.tipsPath);
    if (opened != CTipFileReader::OpenResult::Opened) {
        if (opened == CTipFileReader::OpenResult::Missing)
            controls.SetText(kTipId, LoadResString(kNoFileText));
        else
            controls.Messages().Tell(LoadResString(kReadFailedText));
        // m_opened stays false on this path, so Close leaves the stored position untouched.
        controls.SetEnabled(kNextId, false);
        return;
    }
    m_opened = true;
    const QString created = CreationText(m_fields.tipsPath);
    // The stamps are compared as text. An empty stamp from a first run also differs, so reading
    // starts at 0.
    if (created != m_fields.timeStamp) {
        m_fields.timeStamp = created;
        m_fields.filePos = 0;
    }
    m_reader.Seek(m_fields.filePos);
    ShowNextTip(controls);
}

void CDailyTipForm::ShowNextTip(IDialogControls& controls)
{
    // When the reader gives no tip, the text is emptied instead of keeping the last one.
    controls.SetText(kTipId, m_reader.NextTip().value_or(QString()));
}

void CDailyTipForm::OnControl(IDialogControls& controls, int id, ControlEvent event)
{
    if (id == kNextId && event == ControlEvent::Clicked && m_opened)
        ShowNextTip(controls);
}

std::optional<int> CDailyTipForm::Confirm(IDialogControls& controls)
{
    m_fields.startUp = controls.Value(kStartUpId) ? 0 : 1;
    return DialogResult::kOk;
}

void CDailyTipForm::Close()
{
    // The reader already stands behind the tip on show, so the next opening goes on with the one
    // after it.
    if (m_opened)
        m_fields.filePos = m_reader.Position();
}
