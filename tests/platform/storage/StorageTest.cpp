/*
 * Tests what must hold when storage goes wrong: a process killed during a write, a damaged record,
 * a keychain that has gone. Files are inspected through DataFolder, and a last test checks which
 * addresses Device lets through.
 */
#include <sys/resource.h>

#include <csignal>

#include "Watch.h"
#include "platform/device/Device.h"
#include "platform/runtime/Errors.h"
#include "platform/storage/AccountStore.h"
#include "platform/storage/DataFolder.h"

namespace {

// Holds one secret whatever name is asked for, and none until the first write.
struct MemoryKeychain : Keychain {
  std::optional<QByteArray> Read(const QString&) override { return secret; }
  void Write(const QString&, const QByteArray& value) override { secret = value; }

  std::optional<QByteArray> secret;
};

}  // namespace

TEST(DataFolder, AKillInTheMiddleOfAWriteLeavesTheOldFile) {
  DataFolder::Write("save", "old");
  const auto writeUntilKilled = [] {
    const rlimit noCore{0, 0};
    const rlimit shortFiles{1000, 1000};
    // The limits bind the forked child alone. Its write of 100,000 bytes passes the 1,000 allowed,
    // and SIGXFSZ kills it part of the way.
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &shortFiles);
    DataFolder::Write("save", QByteArray(100'000, 'n'));
  };
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(DataFolder::Read("save"), "old");
}

TEST(AccountStore, WithoutAKeychainTheRecordIsSealedForItsOwnerAlone) {
  AccountStore store;
  EXPECT_EQ(store.Read("a"), std::nullopt);
  store.Write("a", "hunter2");
  EXPECT_EQ(AccountStore().Read("a"), "hunter2");
  EXPECT_EQ(store.Read("b"), std::nullopt);
  for (const QFileInfo& file : QDir(DataFolder::Path()).entryInfoList(QDir::Files))
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));

  QByteArray sealed = *DataFolder::Read("a.sealed");
  EXPECT_FALSE(sealed.contains("hunter2"));
  // One flipped bit, or a record cut to five bytes, must throw and not read as absent.
  sealed[14] ^= 1;
  for (const QByteArray& damaged : {sealed, sealed.first(5)}) {
    DataFolder::Write("a.sealed", damaged);
    EXPECT_THROW(store.Read("a"), Failure);
  }
}

TEST(AccountStore, ARecordInAKeychainThatIsGoneIsAnErrorNotAnAbsence) {
  AccountStore store;
  store.Write("a", "first");
  // The keychain starts empty, so "first" can only come from the record sealed before it was set.
  store.Use(std::make_unique<MemoryKeychain>());
  EXPECT_EQ(store.Read("a"), "first");
  store.Write("a", "second");
  EXPECT_EQ(store.Read("a"), "second");
  store.Use(nullptr);
  EXPECT_THROW(store.Read("a"), Failure);
}

TEST(Device, OpensWebPagesOnly) {
  const Owner owner;
  QStringList opened;
  Device::UrlOpened.Subscribe(&owner, [&](const QString& url) { opened.append(url); });
  for (const char* url : {"file:///bin/sh", "/bin/sh", "", "https://dornel.example"}) Device::OpenUrl(url);
  EXPECT_THAT(opened, testing::ElementsAre("https://dornel.example"));
}
