// The styled package's test program: one QApplication for every test, on the
// offscreen platform unless the caller chose another (no display needed).
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
