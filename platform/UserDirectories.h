#pragma once
// Where the program keeps its files on this system. Every location is per user (XDG base directories) and
// can be moved by an environment variable, so that tests and unattended runs never touch the real home.
//
//   ZAQ_INSTALL_DIR   install directory (otherwise the registry settings, then the per-user data folder)
//   ZAQ_WORK_DIR      work directory (otherwise the install directory + "/zaq")
//   ZAQ_CONFIG_DIR    configuration directory (otherwise the work directory + "/config")
//   ZAQ_REGISTRY_FILE the read-only registry settings file (otherwise <XDG config home>/zaqw/registry.conf)
#include <QString>

class CUserDirectories
{
public:
    // The value of an override variable; empty when it is not set.
    static QString InstallDirOverride();
    static QString WorkDirOverride();
    static QString ConfigDirOverride();

    // The per-user folder used as install directory when nothing names one: <XDG data home>/zaqw.
    static QString DefaultInstallDir();
    static QString RegistryFilePath();

    // Creates `path` (one level) when it is not an existing directory; failures are left to later file use.
    static void EnsureDirectory(const QString& path);

private:
    static QString EnvironmentPath(const char* name);
};
