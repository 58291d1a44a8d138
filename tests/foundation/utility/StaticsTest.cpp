/*
 * Checks the helpers that turn numbers, spans and ages into display text, and those that pack
 * bits, convert records, open the support page and read loosely typed data. Most tests walk a
 * table of inputs and expected texts, chosen around the points where the wording changes. Ages are
 * measured from the server clock, which is set first.
 */
#include <QUrl>

#include "Watch.h"
#include "foundation/time/NetworkTime.h"
#include "foundation/utility/ExtensionMethods.h"
#include "foundation/utility/Statics.h"
#include "foundation/utility/TimeUtility.h"
#include "platform/device/Device.h"

using namespace std::chrono_literals;
using std::chrono::days;
using testing::ElementsAre;

// A table of inputs with their expected texts. The input type is named by the test, so that
// literals such as 90s and 1h convert to one type.
template <class Input>
using Texts = std::vector<std::pair<Input, QString>>;

TEST(Statics, WritesCountdowns) {
  // Negative input counts as zero, hours appear from 3600 s on, and from 86400 s on only whole
  // days are written: 200000 / 86400 gives 2. The separator is not the ASCII colon, so copy it
  // when adding a row.
  for (const auto& [seconds, text] : Texts<int>{{-5, "00 ꞉ 00"},
                                                {59, "00 ꞉ 59"},
                                                {60, "01 ꞉ 00"},
                                                {3600, "01 ꞉ 00 ꞉ 00"},
                                                {86399, "23 ꞉ 59 ꞉ 59"},
                                                {86400, " 1 روز"},
                                                {200000, " 2 روز"}}) {
    EXPECT_EQ(Statics::SecToStringWithDetail(seconds), text);
  }
}

TEST(Statics, WritesASpanInItsTwoLargestUnits) {
  // Units that are zero are skipped and do not use up one of the two places: a day, 5 minutes and
  // 3 seconds keep the minutes and lose the seconds. A year counts as 360 days here and a month as
  // 30, so 370 days are a year and 10 days. Zero and negative spans both read as zero years.
  for (const auto& [span, text] : Texts<Millis>{{90s, "1 دقیقه و 30 ثانیه"},
                                                {1h, "1 ساعت"},
                                                {24h + 5min + 3s, "1 روز و 5 دقیقه"},
                                                {days(370), "1 سال و 10 روز"},
                                                {days(400), "1 سال و 1 ماه"},
                                                {0s, "0 سال"},
                                                {-90s, "0 سال"}}) {
    EXPECT_EQ(Statics::GeneratePreciseTimeSpanString(span), text);
  }
}

TEST(Statics, WritesAgesByTheServersClock) {
  NetworkTime::UpdateTime(1'500'000'000'000);
  // Ages below a day, and even those in the future, read as 1 day. Months are not a fixed 30 days
  // as in spans: 45 days leave 14 after a month of 31, and 365 days make exactly one year.
  for (const auto& [age, text] : Texts<Millis>{{-days(3), "1 روز"},
                                               {2h, "1 روز"},
                                               {days(9), "9 روز"},
                                               {days(45), "1 ماه و 14 روز"},
                                               {days(365), "1 سال"},
                                               {days(400), "1 سال و 1 ماه"}}) {
    EXPECT_EQ(Statics::CalculateDatePeriod(NetworkTime::Now() - age), text);
  }
  // The future and the first 59 s share one text. After that a single unit is written and the rest
  // cut off, so 150 min read as 2 hours.
  for (const auto& [age, text] : Texts<Millis>{{-days(3), "لحظاتی پیش"},
                                               {59s, "لحظاتی پیش"},
                                               {60s, "1 دقیقه پیش"},
                                               {150min, "2 ساعت پیش"},
                                               {49h, "2 روز پیش"}}) {
    EXPECT_EQ(TimeUtility::GetElapsedTimeAsString(NetworkTime::Now() - age), text);
  }
}

TEST(Statics, GroupsPricesAndDigits) {
  // Groups are written from the lowest to the highest: 1234567 splits into 1, 234 and 567 and is
  // put together as 567,234,1.
  for (const auto& [price, text] :
       Texts<int>{{500, "500 T"}, {100000, "000,100 T"}, {1234567, "567,234,1 T"}}) {
    EXPECT_EQ(Statics::PriceText(price, "T"), text);
  }
  // Groups of size 0 would never use up the digits, so the call has to refuse them.
  EXPECT_THROW(Statics::SplitPrice("1234", ",", 0), std::invalid_argument);
  EXPECT_EQ(Statics::ToPersianDigits("x09"), "x٠٩");
}

TEST(Statics, ByteSizesStopAtTerabytes) {
  // The expected texts depend on the locale's grouping and decimal signs. This default holds for
  // the whole process, not just for this test.
  QLocale::setDefault(QLocale::c());
  // Exactly 1024 is still written in bytes; the unit changes above that. 2^52 bytes are 4096 *
  // 2^40, and with no unit after TB the number just grows. Infinity must end there too instead of
  // being divided forever.
  for (const auto& [size, text] : Texts<float>{{500, "500.00B"},
                                               {1024, "1,024.00B"},
                                               {1536, "1.50KB"},
                                               {0x1p52F, "4,096.00TB"},
                                               {INFINITY, "infTB"}}) {
    EXPECT_EQ(Statics::ToByteSize(size), text);
  }
}

TEST(Statics, PacksDiceIndicesIntoBits) {
  // Bits 0, 2 and 5 give 1 + 4 + 32 = 37. Index 32 wraps round to bit 0, and a negative field
  // yields no indices although its bits are set.
  EXPECT_EQ(Statics::BitField({0, 2, 5}), 37);
  EXPECT_EQ(Statics::BitField({32}), 1);
  EXPECT_THAT(Statics::BitIndices(37), ElementsAre(0, 2, 5));
  EXPECT_TRUE(Statics::BitIndices(-1).empty());
}

TEST(Statics, CarriesRecordsToTheWireAndIntoARegistry) {
  // Carries the two conversions the helpers rely on: New reads a record from the wire and
  // ToSFSObject writes it back.
  struct Row {
    static Row New(const SFSObject& data) { return {data.GetInt("id"), data.GetInt("value")}; }
    SFSObject ToSFSObject() const { return SFSObject().PutInt("id", id).PutInt("value", value); }
    int id;
    int value;
  };
  const SFSArray wire = Statics::ToSFSArray(std::vector<Row>{{5, 1}, {7, 2}, {5, 3}});
  const auto rows = Statics::ToMap(Statics::ToArray(wire, &Row::New), &Row::id);
  EXPECT_EQ(rows.size(), 2);
  // Id 5 occurs twice and the later row wins, so its value is 3 and not 1.
  EXPECT_EQ(rows.at(5).value, 3);
  EXPECT_THAT(Statics::ToArray(SFSArray::FromInts({4, 6}), &SFSArray::GetInt), ElementsAre(4, 6));
}

TEST(Statics, KnowsADeletedObjectWithoutTouchingIt) {
  auto object = std::make_unique<QObject>();
  // QPointer clears itself when the object is deleted; a raw pointer would dangle and could not be
  // tested.
  const QPointer<QObject> reference = object.get();
  EXPECT_TRUE(Statics::IsReferenceValid(reference));
  object.reset();
  EXPECT_FALSE(Statics::IsReferenceValid(reference));
}

TEST(Statics, EscapesTheTokenInTheSupportAddress) {
  Owner browser;
  QString opened;
  Device::UrlOpened.Subscribe(&browser, [&](const QString& url) { opened = url; });
  Statics::SetSupportPageAddress("https://help.example/");
  Statics::OpenSupportPage("a/b+c=~?");
  // The slash and the question mark must be escaped, or the token would be split into path
  // segments or start a query. The tilde needs no escape and stays.
  EXPECT_EQ(opened, "https://help.example/a%2Fb%2Bc%3D~%3F");
}

// Where no browser can be started, Qt warns with the address in full.
TEST(Statics, TheSupportAddressStaysOutOfEveryLog) {
  Owner browser;
  // Imitates both ways the address can reach a log, as plain text and as a streamed QUrl.
  // toString() can decode escapes, so the logged token may differ from the one in the opened
  // address.
  Device::UrlOpened.Subscribe(&browser, [](const QString& url) {
    qWarning("Unable to detect a web browser to launch '%s'", qPrintable(QUrl(url).toString()));
    qWarning() << QUrl(url);
  });
  Statics::SetSupportPageAddress("https://help.example/");
  for (const QString& token : {"s3cr3t-token", "s3cr3t/+=~?", "s3cr3t رمز"}) {
    LoggedLines().clear();
    Statics::OpenSupportPage(token);
    // Has to stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(LoggedLines().size(), 2);
    EXPECT_EQ(LoggedLines()[0], "Unable to detect a web browser to launch '***'");
    for (const QString& line : LoggedLines()) EXPECT_FALSE(line.contains("s3cr3t")) << qPrintable(line);
  }
}

TEST(ExtensionMethods, ReadsWithDefaultsButConvertsNothing) {
  const auto data = SFSObject().PutInt("int", 5).PutLong("long", 5'000'000'000).PutUtfString("text", "5");
  EXPECT_EQ(ExtensionMethods::GetLongOrInt(data, "int"), 5);
  EXPECT_EQ(ExtensionMethods::GetLongOrInt(data, "long"), 5'000'000'000);
  EXPECT_EQ(ExtensionMethods::GetLongOrInt(data, "missing"), 0);
  // The text "5" is refused although it looks like a number, while a missing key above quietly
  // gives 0.
  EXPECT_THROW(ExtensionMethods::GetLongOrInt(data, "text"), SFSTypeError);
  EXPECT_TRUE(ExtensionMethods::Get<bool>({{"success", true}}, "success"));
  // QVariant itself would turn "true" into a bool and 3 into a string; here a value of the wrong
  // type gives the default.
  EXPECT_FALSE(ExtensionMethods::Get<bool>({{"success", "true"}}, "success"));
  EXPECT_EQ(ExtensionMethods::Get<QString>({{"reason", 3}}, "reason"), "");
  EXPECT_EQ(ExtensionMethods::Get<SFSObject>({{"params", QVariant::fromValue(data)}}, "params"), data);
}
