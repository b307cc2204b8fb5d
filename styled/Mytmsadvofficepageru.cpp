/*
 * Defines the suite's tab widget, a QTabWidget that only passes its parent on.
 */
#include "styled/Mytmsadvofficepageru.h"

namespace vx {

TVXAdvOfficePager::TVXAdvOfficePager(QWidget* parent) : QTabWidget(parent) {}

}  // namespace vx
