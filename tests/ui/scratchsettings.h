#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Included once by every window test: the program's stored settings go to a folder of the test's own, made
// empty when the test program starts and removed when it ends, so no test reads or changes the user's settings.
namespace vetra::test {

inline QString ScratchSettingsFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vetra-settings-XXXXXX"));
    return folder.path();
}

// Forgets everything stored so far, for a test that needs a first run.
inline void ForgetStoredSettings() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "VETRA", "VETRA").clear();
}

inline void UseScratchSettings() {
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, ScratchSettingsFolder());
}

}  // namespace vetra::test

static void UseScratchSettingsAtStart() { vetra::test::UseScratchSettings(); }
Q_COREAPP_STARTUP_FUNCTION(UseScratchSettingsAtStart)
