/*
 * Runs all tests under a TestWatch, which GoogleTest owns once it is appended.
 */
#include <QGuiApplication>

#include "Driver.h"
#include "Watch.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TestWatch());
  Driver::PrepareProcess();
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
