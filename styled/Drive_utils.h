#pragma once
// Which bus a drive sits on, and the USB drives. A drive letter names the
// SCSI-style disk of that letter ("e" is /dev/sde): USB storage always
// appears under such names. Read from sysfs (platform/BlockDevices.h), so an
// empty drive never blocks or shows anything.
#include <cstdint>

#include "platform/Export.h"
#include "platform/StringList.h"

namespace vx {

// The bus code of the drive (7 for USB); 0 when there is no such drive or its
// bus cannot be told. Letters are taken in either case.
VX_EXPORT uint8_t GetBusType(char16_t driveLetter);
// Adds, in order a to z, the lower-case letter of every drive that holds a
// medium and hangs from USB.
VX_EXPORT void GetUsbDrives(TStringList& list);

}  // namespace vx
