#pragma once

// Where a sound device or a sound server shows itself on this machine: ALSA's
// device nodes, and the sockets of PulseAudio and PipeWire (in the user's
// runtime folder, the system-wide one, or where PULSE_SERVER names). A sound
// server that starts after the player, at log-on, makes its socket there.

#include <QString>

namespace SoundDevices {

// What those places hold now. Two readings differ once a device or server
// has appeared since the first (or gone, or started again). A few file
// look-ups: cheap enough for every video start.
QString reading();

} // namespace SoundDevices
