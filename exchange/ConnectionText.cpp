/*
 * Takes a connection text apart into ordered key and value pairs and sets up a QSqlDatabase from
 * them. Parse splits the text, finds the Qt driver and moves its pair to the front; an OLE DB text
 * for SQL Server is rewritten into the same form. The lookups then read the pairs by key, without
 * regard to case, and Configure passes them to the method for the driver. It only fills in
 * settings, so the caller opens the database afterwards.
 */
#include "exchange/ConnectionText.h"

#include "model/PrivateTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>

const QString CConnectionText::kMaskedPassword = QStringLiteral("******");

namespace {

const QString kDriverKey = QStringLiteral("Driver");
const QStringList kDrivers{QStringLiteral("QSQLITE"), QStringLiteral("QPSQL"), QStringLiteral("QODBC")};
const QStringList kCatalogueKeys{QStringLiteral("Database"), QStringLiteral("dbname"),
                                 QStringLiteral("Initial Catalog")};
const QStringList kHostKeys{QStringLiteral("Host"), QStringLiteral("Server"), QStringLiteral("Data Source")};
const QStringList kUserKeys{QStringLiteral("User"), QStringLiteral("UID"), QStringLiteral("User ID")};
const QStringList kPasswordKeys{QStringLiteral("Password"), QStringLiteral("PWD")};
const QString kSystemCertificates = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");

// FreeTDS checks a server's certificate only when its configuration names the authorities; the connection
// text cannot, so a private configuration does, unless the user has one of their own.
void EnsureFreeTdsChecksCertificates()
{
    static bool done = false;
    if (done || qEnvironmentVariableIsSet("FREETDSCONF") || qEnvironmentVariableIsSet("FREETDS"))
        return;
    // Set before the file is written, so there is one attempt per process whatever its outcome.
    done = true;
    const QString folder = PrivateTempFolder::Path();
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(QStringLiteral("freetds.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write("[global]\n\tca file = system\n\tcheck certificate hostname = yes\n");
    file.close();
    // The variable holds for the whole process and must be in place before the connection opens,
    // as FreeTDS looks for its configuration then.
    qputenv("FREETDSCONF", QFile::encodeName(path));
}

QString Unbraced(const QString& value)
{
    // "{FreeTDS}" gives "FreeTDS". Quotes around a value are left on.
    if (value.startsWith(u'{') && value.endsWith(u'}'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

CConnectionText::Pairs CConnectionText::Split(const QString& text)
{
    // Reads the text once, character by character. "Driver=QODBC;PWD={a;b}" gives the pairs
    // (Driver, QODBC) and (PWD, {a;b}): inside braces or quotes a semicolon does not end the
    // value. An opening sign that is not closed takes the rest of the text into its value.
    Pairs pairs;
    QString key;
    QString value;
    bool inValue = false;
    QChar closing;
    auto finish = [&] {
        // Empty pieces, as in "a=1;;b=2", are dropped; a piece without "=" becomes a key with an
        // empty value.
        if (!key.trimmed().isEmpty() || !value.trimmed().isEmpty())
            pairs.append({key.trimmed(), value.trimmed()});
        key.clear();
        value.clear();
        inValue = false;
    };
    for (const QChar c : text) {
        if (!closing.isNull()) {
            value += c;
            if (c == closing)
                closing = QChar();
            continue;
        }
        if (c == u';') {
            // Only the first "=" divides, so "a=b=c" is key "a" with value "b=c".
            finish();
        } else if (!inValue && c == u'=') {
            inValue = true;
        } else if (inValue) {
            // A brace or quote counts only at the start of a value; in ab"c it is an ordinary
            // character. The sign itself stays in the value, so that Join writes it out again.
            if (value.trimmed().isEmpty() && (c == u'{' || c == u'"' || c == u'\''))
                closing = c == u'{' ? QChar(u'}') : c;
            value += c;
        } else {
            key += c;
        }
    }
    finish();
    return pairs;
}

QString CConnectionText::Join(const Pairs& pairs, bool masked)
{
    // Values are written as Split stored them, braces included, so the result can be split again.
    QStringList parts;
    for (const auto& [key, value] : pairs)
        parts << key + u'=' + (masked && IsPasswordKey(key) ? kMaskedPassword : value);
    return parts.join(u';');
}

bool CConnectionText::IsPasswordKey(const QString& key)
{
    return kPasswordKeys.contains(key, Qt::CaseInsensitive);
}

CConnectionText CConnectionText::Parse(const QString& text)
{
    CConnectionText parsed;
    parsed.m_pairs = Split(text);
    // A "Driver" pair whose value is no Qt driver, such as {FreeTDS}, is passed over, since ODBC
    // uses the same key. Once a driver is found its pair stands at index 0, which OdbcDriver,
    // OdbcText and ConfigureOdbc rely on.
    for (int i = 0; i < parsed.m_pairs.size(); ++i) {
        const auto& [key, value] = parsed.m_pairs[i];
        if (key.compare(kDriverKey, Qt::CaseInsensitive) == 0 && kDrivers.contains(value, Qt::CaseInsensitive)) {
            // Taken before the move, because key and value refer to the element at i, which the
            // move changes.
            parsed.m_driver = value.toUpper();
            parsed.m_pairs.move(i, 0);
            return parsed;
        }
    }
    if (parsed.IndexOf(QStringLiteral("Provider")) >= 0)
        parsed.ReadOleDbForm();
    return parsed;
}

// SQL Server through OLE DB becomes SQL Server through FreeTDS; other providers are not known here.
void CConnectionText::ReadOleDbForm()
{
    const QString provider = Value(QStringLiteral("Provider"));
    // Compared by prefix, so that names with a version at the end, such as SQLNCLI11, match too.
    // For another provider the pairs stay as they are and no driver is set.
    if (!provider.startsWith(QLatin1String("SQLOLEDB"), Qt::CaseInsensitive) &&
        !provider.startsWith(QLatin1String("SQLNCLI"), Qt::CaseInsensitive) &&
        !provider.startsWith(QLatin1String("MSOLEDBSQL"), Qt::CaseInsensitive))
        return;
    QString server = Value(QStringLiteral("Data Source"));
    QString port;
    // "db1,1433" becomes server "db1" and port "1433"; an instance name after a backslash stays
    // with the server.
    if (const qsizetype comma = server.indexOf(u','); comma >= 0) {
        port = server.mid(comma + 1).trimmed();
        server = server.left(comma).trimmed();
    }
    // Both keys are equal when case is ignored, so the order matters: the Qt driver first, the
    // ODBC driver second.
    Pairs odbc{{kDriverKey, QStringLiteral("QODBC")}, {QStringLiteral("DRIVER"), QStringLiteral("{FreeTDS}")},
               {QStringLiteral("Server"), server}};
    if (!port.isEmpty())
        odbc.append({QStringLiteral("Port"), port});
    odbc.append({QStringLiteral("Database"), Value(QStringLiteral("Initial Catalog"))});
    odbc.append({QStringLiteral("UID"), Value(QStringLiteral("User ID"))});
    odbc.append({QStringLiteral("PWD"), Value(QStringLiteral("Password"))});
    const QString encrypt = Value(QStringLiteral("Encrypt"));
    // "no" and "false" turn encryption off and any other value requires it. Without the key no
    // pair is added, which leaves the choice to ConfigureOdbc.
    if (!encrypt.isEmpty())
        odbc.append({QStringLiteral("Encryption"),
                     encrypt.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0 ||
                             encrypt.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
                         ? QStringLiteral("off")
                         : QStringLiteral("require")});
    // Replaced only now, as Value reads the old pairs up to here. Keys not carried over above are
    // dropped.
    m_pairs = odbc;
    m_driver = QStringLiteral("QODBC");
}

int CConnectionText::IndexOf(const QString& key) const
{
    // With duplicate keys the first pair wins.
    for (int i = 0; i < m_pairs.size(); ++i)
        if (m_pairs[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString CConnectionText::Value(const QString& key) const
{
    // A missing key and an empty value look the same to the caller.
    const int index = IndexOf(key);
    return index >= 0 ? Unbraced(m_pairs[index].second) : QString();
}

int CConnectionText::CatalogueIndex() const
{
    // The order of kCatalogueKeys decides, not the order in the text: "Database" wins over an
    // earlier "Initial Catalog".
    for (const QString& key : kCatalogueKeys)
        if (const int index = IndexOf(key); index >= 0)
            return index;
    return -1;
}

QString CConnectionText::Catalogue() const
{
    const int index = CatalogueIndex();
    return index >= 0 ? Unbraced(m_pairs[index].second) : QString();
}

CConnectionText CConnectionText::WithCatalogue(const QString& name) const
{
    CConnectionText changed = *this;
    const int index = CatalogueIndex();
    if (index < 0) {
        changed.m_pairs.append({QStringLiteral("Database"), name});
        return changed;
    }
    const QString current = Unbraced(m_pairs[index].second);
    // A catalogue is either a plain name on a server, replaced whole, or a file path, where folder
    // and suffix are kept.
    const bool isFile = m_driver == QLatin1String("QSQLITE") || current.contains(u'/') || current.contains(u'\\');
    if (!isFile) {
        changed.m_pairs[index].second = name;
        return changed;
    }
    const QFileInfo file(current);
    // "/data/2023.db" with the name "2024" gives "/data/2024.db". The name must come without a
    // suffix, or it would get a second one.
    QString replaced = name;
    if (!file.suffix().isEmpty())
        replaced += u'.' + file.suffix();
    // Without a separator this is -1, and left(0) adds no folder.
    const qsizetype separator = std::max(current.lastIndexOf(u'/'), current.lastIndexOf(u'\\'));
    changed.m_pairs[index].second = current.left(separator + 1) + replaced;
    return changed;
}

QString CConnectionText::HostName() const
{
    // Keys with an empty value are skipped, so a later key can still give the host.
    for (const QString& key : kHostKeys)
        if (const QString host = Value(key); !host.isEmpty())
            return host;
    return QString();
}

bool CConnectionText::IsLocalHost(const QString& host)
{
    // No host at all means this machine, and a leading slash is how PostgreSQL names a socket
    // folder. The answer decides whether the Configure methods add their encryption defaults.
    if (host.isEmpty() || host.startsWith(u'/') || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        host == u'.' || host.startsWith(QLatin1String("(local)"), Qt::CaseInsensitive))
        return true;
    // A loopback address: 127.x.x.x or ::1, without the instance name or port that may follow it.
    const QString address = host.section(u'\\', 0, 0).section(u',', 0, 0).trimmed();
    return address.startsWith(QLatin1String("127.")) || address == QLatin1String("::1") ||
           address == QLatin1String("[::1]");
}

bool CConnectionText::IsLocal() const
{
    return m_driver == QLatin1String("QSQLITE") || IsLocalHost(HostName());
}

QString CConnectionText::Text() const
{
    return Join(m_pairs, false);
}

QString CConnectionText::MaskedText() const
{
    return Join(m_pairs, true);
}

QString CConnectionText::OdbcDriver() const
{
    // Our own driver pair comes first and shares its key with the ODBC driver's.
    for (int i = 1; i < m_pairs.size(); ++i)
        if (m_pairs[i].first.compare(kDriverKey, Qt::CaseInsensitive) == 0)
            return Unbraced(m_pairs[i].second);
    return QString();
}

QString CConnectionText::OdbcText() const
{
    // Leaves out the Qt driver pair at index 0, which is not meant for ODBC.
    return Join(m_pairs.mid(1), false);
}

bool CConnectionText::Configure(QSqlDatabase& database, Access access, QString* error) const
{
    if (m_driver == QLatin1String("QSQLITE"))
        return ConfigureSqlite(database, access, error);
    if (m_driver == QLatin1String("QPSQL"))
        return ConfigurePostgres(database, access, error);
    if (m_driver == QLatin1String("QODBC"))
        return ConfigureOdbc(database, access, error);
    if (error)
        *error = QStringLiteral("the connection text names no known driver");
    return false;
}

bool CConnectionText::ConfigureSqlite(QSqlDatabase& database, Access access, QString* error) const
{
    const QString file = Catalogue();
    // SQLite would make an empty database of a missing file; a database that is not there is an error here.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        if (error)
            *error = QStringLiteral("no database file %1").arg(file);
        return false;
    }
    database.setDatabaseName(file);
    // SQLite's busy timeout is in milliseconds.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kTimeoutSeconds * 1000);
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    database.setConnectOptions(options);
    return true;
}

bool CConnectionText::ConfigurePostgres(QSqlDatabase& database, Access access, QString* error) const
{
    const QString host = HostName();
    database.setHostName(host);
    // Without a port the driver's default applies; "0", "70000" or "abc" is refused here, before
    // any connection is tried.
    if (const QString port = Value(QStringLiteral("Port")); !port.isEmpty()) {
        bool ok = false;
        const int number = port.toInt(&ok);
        if (!ok || number <= 0 || number > 65535) {
            if (error)
                *error = QStringLiteral("bad port %1").arg(port);
            return false;
        }
        database.setPort(number);
    }
    database.setDatabaseName(Catalogue());
    for (const QString& key : kUserKeys)
        if (const QString user = Value(key); !user.isEmpty()) {
            database.setUserName(user);
            break;
        }
    for (const QString& key : kPasswordKeys)
        if (const QString password = Value(key); !password.isEmpty()) {
            database.setPassword(password);
            break;
        }
    QStringList options{QStringLiteral("connect_timeout=%1").arg(kTimeoutSeconds)};
    // An SslMode in the text is taken as it stands. Only a remote host without one gets
    // verify-full; a local host without one is left to libpq's default.
    QString sslMode = Value(QStringLiteral("SslMode"));
    if (sslMode.isEmpty() && !IsLocalHost(host))
        sslMode = QStringLiteral("verify-full");
    if (!sslMode.isEmpty())
        options << QStringLiteral("sslmode=") + sslMode;
    QString rootCertificate = Value(QStringLiteral("SslRootCert"));
    // The verify modes need a root certificate. If the text names none and the system's file
    // exists, that file is used; otherwise libpq looks in its own default place.
    if (rootCertificate.isEmpty() && sslMode.startsWith(QLatin1String("verify")) && QFileInfo::exists(kSystemCertificates))
        rootCertificate = kSystemCertificates;
    if (!rootCertificate.isEmpty())
        options << QStringLiteral("sslrootcert=") + rootCertificate;
    // The inner quotes hold the value together, since it contains a space and libpq separates its
    // settings by spaces.
    if (access == Access::ReadOnly)
        options << QStringLiteral("options='-c default_transaction_read_only=on'");
    database.setConnectOptions(options.join(u';'));
    return true;
}

bool CConnectionText::ConfigureOdbc(QSqlDatabase& database, Access access, QString* error) const
{
    // The first pair is the Qt driver, so fewer than two pairs leave nothing for ODBC.
    if (m_pairs.size() < 2) {
        if (error)
            *error = QStringLiteral("the ODBC connection text is empty");
        return false;
    }
    Pairs odbc = m_pairs.mid(1);
    const QString odbcDriver = OdbcDriver();
    const bool freeTds = odbcDriver.contains(QLatin1String("FreeTDS"), Qt::CaseInsensitive) ||
                         odbcDriver.contains(QLatin1String("tdsodbc"), Qt::CaseInsensitive);
    if (freeTds && !IsLocalHost(HostName())) {
        // An Encryption pair already present is kept, also the "off" that ReadOleDbForm writes.
        if (IndexOf(QStringLiteral("Encryption")) < 0)
            odbc.append({QStringLiteral("Encryption"), QStringLiteral("require")});
        EnsureFreeTdsChecksCertificates();
    }
    // The QODBC driver accepts a whole connection text as the database name; user and password
    // travel inside it and are not set separately.
    database.setDatabaseName(Join(odbc, false));
    QString options = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(kTimeoutSeconds);
    if (access == Access::ReadOnly)
        options += QStringLiteral(";SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY");
    database.setConnectOptions(options);
    return true;
}
