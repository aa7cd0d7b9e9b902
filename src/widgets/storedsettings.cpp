#include "widgets/storedsettings.h"

#include <QSettings>

namespace vetra::widgets {
namespace {

// An INI file under the user's configuration folder, named the same on every system.
QSettings Settings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "VETRA", "VETRA"); }

}  // namespace

QVariant StoredValue(const QString& key, const QVariant& fallback) { return Settings().value(key, fallback); }

void StoreValue(const QString& key, const QVariant& value) { Settings().setValue(key, value); }

}  // namespace vetra::widgets
