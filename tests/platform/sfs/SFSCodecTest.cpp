/*
 * Checks the SFS wire format against bytes written by hand, so that a mistake made alike in
 * writing and reading still shows. Small helpers build payloads and frames, some of them too deep,
 * too full or too long, and hand them to the codec or to a fresh frame reader. What is malformed
 * or over a limit must end in SFSCodecError. The last test compares running times as ratios, so
 * the speed of the machine matters little.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QtEndian>

#include "platform/sfs/SFSCodec.h"
#include "platform/sfs/SFSMessage.h"
#include "platform/sfs/SFSValue.h"

namespace {

// fromHex skips what is no hex digit, so the spaces in the tests merely group fields.
QByteArray Hex(const QByteArray& digits) { return QByteArray::fromHex(digits); }

QByteArray LongFrame(char header, const QByteArray& payload) {
  QByteArray length(4, 0);
  qToBigEndian(static_cast<quint32>(payload.size()), length.data());
  return header + length + payload;
}

std::optional<SFSObject> ReadFrame(const QByteArray& bytes) {
  SFSFrameReader reader;
  reader.Append(bytes);
  return reader.Next();
}

// Depth counts the innermost, empty object: depth 1 is 12 0000, and each further level puts six
// bytes before it.
QByteArray Nested(int depth) { return Hex(QByteArray("12 0001 0001 6b").repeated(depth - 1) + "12 0000"); }

// An object of arrays of nulls that holds `count` values, itself and its arrays among them.
QByteArray ManyValues(int count) {
  SFSObject object;
  // `left` counts the values still to make. With a count of 4 the object takes one, the array one
  // and two nulls the rest. An array stops at 32,767, the most a signed 16-bit count holds.
  for (int key = 0, left = count - 1; left > 0; ++key) {
    SFSArray array;
    for (--left; left > 0 && array.Size() < 32'767; --left) array.AddNull();
    object.PutSFSArray(QString::number(key), array);
  }
  return SFSCodec::Encode(object);
}

// Arrays of 32,767 empty strings, which cost two bytes each on the wire.
QByteArray ManyStrings(int arrays) {
  SFSObject object;
  for (int key = 0; key < arrays; ++key)
    object.PutUtfStringArray(QString::number(key), std::vector<QString>(32'767));
  return SFSCodec::Encode(object);
}

// qCompress puts a four-byte length of its own before the zlib stream, which these frames do not
// carry, so it is cut off.
QByteArray Packed(const QByteArray& payload) { return LongFrame('\xa8', qCompress(payload).sliced(4)); }

}  // namespace

TEST(SFSCodec, EveryTypeHasItsHandWrittenBytes) {
  // The first byte is the type. Counts take two bytes, but four for byte arrays and text, and a
  // string's count is of UTF-8 bytes: "aت" has two letters but three bytes, 61 d8 aa.
  const std::vector<std::pair<SFSValue, QByteArray>> cases{
      {{}, "00"},
      {true, "01 01"},
      {qint8{-2}, "02 fe"},
      {qint16{-300}, "03 fed4"},
      {0x01020304, "04 01020304"},
      {qint64{-5'000'000'000}, "05 fffffffed5fa0e00"},
      {1.5F, "06 3fc00000"},
      {-2.25, "07 c002000000000000"},
      {QString("aت"), "08 0003 61 d8aa"},
      {std::vector{true, false}, "09 0002 01 00"},
      {Hex("00ff"), "0a 00000002 00ff"},
      {std::vector<qint16>{1, -1}, "0b 0002 0001 ffff"},
      {std::vector{7}, "0c 0001 00000007"},
      {std::vector<qint64>{7}, "0d 0001 0000000000000007"},
      {std::vector{1.0F}, "0e 0001 3f800000"},
      {std::vector{1.0}, "0f 0001 3ff0000000000000"},
      {std::vector<QString>{"a", ""}, "10 0002 0001 61 0000"},
      {SFSArray().AddInt(1).AddNull(), "11 0002 04 00000001 00"},
      {SFSObject().PutNull("b").PutBool("a", false), "12 0002 0001 62 00 0001 61 01 00"},
      {SFSText{"hi"}, "14 00000002 6869"},
  };
  for (const auto& [value, digits] : cases) {
    SCOPED_TRACE(qPrintable(value.TypeName()));
    const auto object = SFSObject().Put("k", value);
    const QByteArray bytes = Hex("12 0001 0001 6b" + digits);
    EXPECT_EQ(SFSCodec::Encode(object).toHex().toStdString(), bytes.toHex().toStdString());
    EXPECT_EQ(SFSCodec::Decode(bytes), object);
  }
}

TEST(SFSCodec, AMessageAndAPasswordProofHaveTheirKnownForms) {
  const SFSMessage message{SFSMessage::Action::Extension,
                           SFSObject().PutUtfString("c", "User").PutInt("r", -1)};
  EXPECT_EQ(SFSCodec::EncodeFrame(message.ToSFSObject()),
            Hex("80 0026 12 0003  0001 63 02 01  0001 61 03 000d  0001 70 12 0002"
                "0001 63 08 0004 55736572  0001 72 04 ffffffff"));
  // The digest is the MD5 of "abc", so the two arguments are joined in this order. An empty second
  // one gives an empty proof, not the digest of the first.
  EXPECT_EQ(SFSMessage::PasswordProof("a", "bc"), "9098b617171e5464c43a69093fed6963");
  EXPECT_EQ(SFSMessage::PasswordProof("a", ""), "");
}

TEST(SFSCodec, FramesArriveWholeHoweverTheStreamIsCut) {
  const auto small = SFSObject().PutInt("n", 1);
  const auto large = SFSObject().PutText("text", QString(70'000, 'x'));
  const QByteArray plainFrame = SFSCodec::EncodeFrame(large);
  const QByteArray packedFrame = SFSCodec::EncodeFrame(large, 1024);
  // The payload is 3 bytes of object head, 6 of key, 5 of type and length and 70,000 of text:
  // 70,014, or 1117e. Two length bytes cannot hold that, hence 88; packed, it fits them, hence a0.
  EXPECT_EQ(plainFrame.first(5), Hex("88 0001117e"));
  EXPECT_EQ(packedFrame.first(1), Hex("a0"));
  // An empty object in a stored zlib block, with its checksum worked out by hand.
  const QByteArray handPacked = Hex("a0 000e 7801 01 0300 fcff 120000 00390013");
  const QByteArray stream = SFSCodec::EncodeFrame(small) + plainFrame + packedFrame + handPacked;

  // Single bytes split the headers and lengths, while the whole stream puts four frames into one
  // Append, so the reader is drained after each.
  for (const qsizetype piece : {qsizetype{1}, qsizetype{7}, qsizetype{4096}, stream.size()}) {
    SFSFrameReader reader;
    std::vector<SFSObject> read;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
      reader.Append(stream.mid(at, piece));
      while (const auto object = reader.Next()) read.push_back(*object);
    }
    EXPECT_EQ(read, (std::vector{small, large, large, SFSObject()})) << piece;
  }
}

TEST(SFSCodec, BadFramesAreRefused) {
  // The 11 bytes before the zeros take the payload past maxPayloadSize, yet zeros pack so small
  // that the frame's own length gives no sign of it.
  const QByteArray bomb = Hex("12 0001 0001 6b 0a 01000000") + QByteArray(SFSCodec::maxPayloadSize, 0);
  // Except where a frame announces too much, its length matches its bytes, as an unfinished frame
  // would make Next wait for more instead of throwing.
  const std::vector<std::pair<const char*, QByteArray>> cases{
      {"not binary", Hex("00 0003 120000")},
      {"encrypted", Hex("c0 0003 120000")},
      {"empty", Hex("80 0000")},
      {"no object", Hex("80 0002 0101")},
      {"bytes left over", Hex("80 0004 120000 00")},
      {"unknown type", Hex("80 0007 12 0001 0001 6b 13")},
      {"string past the end", Hex("80 000a 12 0001 0001 6b 08 0002 61")},
      {"huge byte count", Hex("80 000b 12 0001 0001 6b 0a 7fffffff")},
      {"negative count", Hex("80 0009 12 0001 0001 6b 0c ffff")},
      {"too long, before its bytes come", Hex("88 01000001")},
      {"not zlib", Hex("a0 0003 120000")},
      {"zlib cut short", Hex("a0 000a 7801 01 0300 fcff 120000")},
      {"too long once inflated", LongFrame('\xa8', qCompress(bomb).sliced(4))},
      {"too deep", LongFrame('\x88', Nested(65))},
      {"too many values in a small frame", Packed(ManyValues(SFSCodec::maxValues + 1))},
      {"too many strings", Packed(ManyStrings(SFSCodec::maxValues / 32'767 + 1))},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(ReadFrame(bytes), SFSCodecError) << name;
  // The limits themselves are allowed, which shows that the cases one beyond them fail by their
  // number and not by their form.
  EXPECT_TRUE(ReadFrame(LongFrame('\x88', Nested(64))));
  EXPECT_TRUE(ReadFrame(Packed(ManyValues(SFSCodec::maxValues))));
}

TEST(SFSCodec, AStringTooLongForItsLengthIsNotWritten) {
  // 32,767 is the largest signed 16-bit count. The second string has only 16,384 characters, but
  // at two UTF-8 bytes each it needs 32,768.
  EXPECT_NO_THROW(SFSCodec::Encode(SFSObject().PutUtfString("k", QString(32'767, 'x'))));
  EXPECT_THROW(SFSCodec::Encode(SFSObject().PutUtfString("k", QString(16'384, u'ت'))), SFSCodecError);
}

TEST(SFSCodec, AKeyGivenTwiceKeepsItsPlaceAndTakesTheLaterValue) {
  const auto expected = SFSObject().PutInt("k", 3).PutInt("j", 2);
  EXPECT_EQ(
      SFSCodec::Decode(Hex("12 0003 0001 6b 04 00000001 0001 6a 04 00000002 0001 6b 04 00000003")).ToJson(),
      expected.ToJson());
  EXPECT_EQ(SFSObject::NewFromJsonData(R"({"k": 1, "j": 2, "k": 3})").ToJson(), expected.ToJson());
}

// An object of `keys` nulls, on the wire and in JSON.
struct ManyKeys {
  QByteArray bytes;
  QString json;
};

ManyKeys WithKeys(int keys) {
  QByteArray count(2, 0);
  qToBigEndian(static_cast<quint16>(keys), count.data());
  QByteArray bytes = Hex("12") + count;
  QString json = "{";
  for (int i = 0; i < keys; ++i) {
    const QByteArray key = QByteArray::number(i, 16).rightJustified(4, '0');
    bytes += Hex("0004") + key + Hex("00");
    json += (i > 0 ? ",\"" : "\"") + key + "\":null";
  }
  return {bytes, json + "}"};
}

// The fastest of a few runs of `times` works, as a busy machine only ever adds time.
qint64 Fastest(int times, const std::function<void()>& work) {
  qint64 fastest = std::numeric_limits<qint64>::max();
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i) work();
    fastest = std::min(fastest, timer.nsecsElapsed());
  }
  return fastest;
}

// Each key used to be sought among all the keys before it, which took ten seconds for 16,384 keys. Sixteen
// objects of 1,024 keys are as much work as one of 16,384 in linear time, and a sixteenth of it in quadratic.
TEST(SFSCodec, ObjectsWithManyKeysAreReadInLinearTime) {
  const ManyKeys small = WithKeys(1'024);
  const ManyKeys large = WithKeys(16'384);
  ASSERT_EQ(SFSCodec::Decode(large.bytes).Size(), 16'384);
  ASSERT_EQ(SFSObject::NewFromJsonData(large.json).Size(), 16'384);

  // Linear reading gives a ratio near 1 and quadratic reading one near 16, so a factor of 4 leaves
  // room for noise on both sides.
  EXPECT_LT(Fastest(1, [&] { SFSCodec::Decode(large.bytes); }),
            4 * Fastest(16, [&] { SFSCodec::Decode(small.bytes); }));
  EXPECT_LT(Fastest(1, [&] { SFSObject::NewFromJsonData(large.json); }),
            4 * Fastest(16, [&] { SFSObject::NewFromJsonData(small.json); }));
}
