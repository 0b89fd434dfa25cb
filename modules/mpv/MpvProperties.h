#pragma once

// libmpv's properties read as text, for the classes that learn from a player.

#include <QString>

struct mpv_handle;

namespace MpvProperties {

// The property's present value as text; empty when it has none.
QString text(mpv_handle *handle, const QString &name);

} // namespace MpvProperties
