#pragma once

#include <QString>
#include <QVariant>

namespace vetra::widgets {

// The few things VETRA keeps between runs (folders last used, option boxes, where windows were put), in one
// per-user settings file. A value that cannot be read gives the fallback; a failed write is simply lost.
QVariant StoredValue(const QString& key, const QVariant& fallback = {});
void StoreValue(const QString& key, const QVariant& value);

}  // namespace vetra::widgets
