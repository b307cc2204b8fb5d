/*
 * Maps each drive letter to the disk name "sd" plus the lower-case letter, and asks the
 * block-device layer for that disk's bus and whether it holds a medium.
 */
#include "styled/Drive_utils.h"

#include <string>

#include "platform/BlockDevices.h"

namespace vx {

namespace {

std::string DiskOfLetter(char16_t letter) {
  // Upper case is folded to lower, so 'E' and 'e' both give "sde". Any other character gives an
  // empty name, which GetBusType reports as bus_unknown without asking the device layer.
  if (letter >= u'A' && letter <= u'Z') letter = static_cast<char16_t>(letter - u'A' + u'a');
  if (letter < u'a' || letter > u'z') return {};
  return std::string("sd") + static_cast<char>(letter);
}

}  // namespace

uint8_t GetBusType(char16_t driveLetter) {
  const std::string disk = DiskOfLetter(driveLetter);
  return disk.empty() ? bus_unknown : BusTypeOfDisk(disk);
}

void GetUsbDrives(TStringList& list) {
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
    const std::string disk = DiskOfLetter(letter);
    if (DiskHasMedium(disk) && BusTypeOfDisk(disk) == bus_usb) list.Add(std::u16string(1, letter));
  }
}

}  // namespace vx
