#pragma once
// The suite's tabbed page control: Qt's tab widget under a name of the
// suite's own, so that forms and the resolution code can tell it apart.
#include <QtWidgets/QTabWidget>

#include "platform/Export.h"

namespace vx {

class VX_EXPORT TVXAdvOfficePager : public QTabWidget {
 public:
  explicit TVXAdvOfficePager(QWidget* parent = nullptr);
};

}  // namespace vx
