#pragma once

#include <QString>
#include <QVariant>

#include "widgets/filedialog.h"

namespace vetra::widgets {

// The few things VETRA keeps between runs (folders last used, option boxes, where windows were put), in one
// per-user settings file. A value that cannot be read gives the fallback; a failed write is simply lost.
QVariant StoredValue(const QString& key, const QVariant& fallback = {});
void StoreValue(const QString& key, const QVariant& value);

// The folder last used for a kind of file, when it still exists; "" otherwise.
QString LastFolder(FileKind kind);
// Remembers the folder of a file (or the folder itself) as the last one used for its kind.
void RememberFolder(FileKind kind, const QString& fileOrFolder);

}  // namespace vetra::widgets
