#include "app/AboutDlg.h"

#include "model/GlobalServices.h"
#include "model/StringTable.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kCaptionId = 63109;
constexpr int kVersion13Id = 63113;
constexpr int kVersion821Id = 63114;
constexpr int kNoSysInfoId = 63111;
constexpr int kSysInfoFailedId = 63110;
constexpr int kIconSize = 32;

const QString kMaker = QStringLiteral("Tarvik软件");
const QString kLegalWarning = QStringLiteral("警告: 本计算机程序受著作权法和国际条约保护。未经授权擅自复制或传播本程序"
                                             "(或其中任何部分), 将受到民事和刑事制裁, 并将在法律许可的范围内受到追诉。");
const QString kSystems = QStringLiteral("For Windows NT/2000/XP/2003 \r\nSQL Server 2000/2005/MSDE 2000");

} // namespace

QString CAboutDlg::VersionText(int suiteGeneration)
{
    if (suiteGeneration == 0)
        return LoadResString(kVersion13Id);
    if (suiteGeneration == 1)
        return LoadResString(kVersion821Id);
    return QString();
}

CAboutDlg::CAboutDlg(const QString& versionText, QWidget* parent)
    : QDialog(parent)
    , m_pVersion(new QLineEdit(versionText, this))
{
    setWindowTitle(LoadResString(kCaptionId));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(kIconSize, kIconSize));
    auto* maker = new QLabel(kMaker, this);
    auto* warning = new QLabel(kLegalWarning, this);
    warning->setWordWrap(true);
    auto* systems = new QLabel(kSystems, this);
    systems->setObjectName(QStringLiteral("static1109"));
    m_pVersion->setObjectName(QStringLiteral("edit1000"));
    m_pVersion->setReadOnly(true);
    auto* ok = new QPushButton(QStringLiteral("确认"), this);
    ok->setObjectName(QStringLiteral("button1"));
    ok->setDefault(true);
    auto* sysInfo = new QPushButton(QStringLiteral("系统信息"), this);
    sysInfo->setObjectName(QStringLiteral("button1190"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &CAboutDlg::OnSystemInfo);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(m_pVersion, 0, 1);
    layout->addWidget(maker, 1, 1);
    layout->addWidget(systems, 2, 1);
    layout->addWidget(warning, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 4, 1);
    setFixedWidth(460);
}

void CAboutDlg::OnSystemInfo()
{
    const QString program = GlobalServices().GetSysInfoProgramPath();
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        QMessageBox::information(this, LoadResString(57344), LoadResString(kNoSysInfoId));
        return;
    }
    if (!QProcess::startDetached(program, {}))
        QMessageBox::information(this, LoadResString(57344), LoadResString(kSysInfoFailedId));
}
