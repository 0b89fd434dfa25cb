// libmpv's properties as text.

#include "modules/mpv/MpvProperties.h"

#include <mpv/client.h>

namespace MpvProperties {

QString text(mpv_handle *handle, const QString &name)
{
    // mpv_get_property_string returns null when the property has no value; otherwise the string
    // belongs to the caller and has to be freed with mpv_free.
    char *value = mpv_get_property_string(handle, name.toUtf8().constData());
    if (!value)
        return QString();
    const QString result = QString::fromUtf8(value);
    mpv_free(value);
    return result;
}

} // namespace MpvProperties
