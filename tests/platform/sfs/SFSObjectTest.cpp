/*
 * Covers the object and array types in memory, then their JSON form. The first tests fix how reads
 * treat absent, null and mistyped values, how copies part from their source, and what a dump hides
 * or cuts. The JSON tests write an object and read it back, then try plain and malformed input.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/sfs/SFSObject.h"
#include "platform/sfs/SFSValue.h"

TEST(SFSObject, MissingAndNullKeysReadAsNothingAndWrongTypesThrow) {
  const auto object = SFSObject().PutInt("zero", 0).PutNull("flag").PutText("text", "long one");
  // A Get on a missing key falls back to zero, so it cannot tell absence from a stored 0; Find
  // can. Types are not widened either: GetLong throws on an int.
  EXPECT_EQ(object.GetLong("missing"), 0);
  EXPECT_EQ(object.FindInt("missing"), std::nullopt);
  EXPECT_EQ(object.FindInt("zero"), 0);
  EXPECT_TRUE(object.ContainsKey("flag"));
  EXPECT_EQ(object.FindBool("flag"), std::nullopt);
  EXPECT_EQ(object.GetUtfString("text"), "long one");
  EXPECT_THROW(object.GetLong("zero"), SFSTypeError);
  EXPECT_THROW(object.GetSFSArray("text"), SFSTypeError);
  EXPECT_THROW(SFSArray().AddInt(1).AddLong(2).Ints(), SFSTypeError);
  EXPECT_THROW(SFSArray().AddInt(1).GetInt(1), std::out_of_range);
  EXPECT_THROW(SFSArray().AddInt(1).GetInt(-1), std::out_of_range);
}

TEST(SFSObject, CopiesAreIndependentAndKeysKeepTheirPlace) {
  auto original = SFSObject().PutInt("z", 1).PutInt("a", 2).PutInt("m", 3);
  SFSObject copy = original;
  // "self" takes the copy as it stands at that moment, with z already replaced and a still there.
  // Removing a afterwards touches the outer object alone.
  copy.PutUtfString("z", "new").PutSFSObject("self", copy).RemoveElement("a");
  original.PutAll(original);
  EXPECT_EQ(original.ToJson(), R"({"z":1,"a":2,"m":3})");
  EXPECT_EQ(copy.ToJson(), R"({"z":"new","m":3,"self":{"z":"new","a":2,"m":3}})");
}

TEST(SFSObject, DumpMasksKeysAtAnyDepth) {
  // The value of "token" is an object, which must be masked whole, and "password" lies inside two
  // arrays.
  const auto object = SFSObject::NewFromJsonData(
      R"({"token": {"inner": "hush"}, "users": [[{"name": "Ava", "password": "hush"}]]})");
  const QString dump = object.GetDump({"password", "token"});
  EXPECT_TRUE(dump.contains("(utf_string) name: Ava"));
  EXPECT_TRUE(dump.contains("password: ***"));
  EXPECT_FALSE(dump.contains("hush"));
}

TEST(SFSObject, ALargeObjectsDumpIsCutShort) {
  SFSArray nulls;
  for (int i = 0; i < 100'000; ++i) nulls.AddNull();
  const std::vector<std::pair<const char*, SFSObject>> cases{
      {"many values", SFSObject().PutSFSArray("nulls", nulls)},
      {"a long text", SFSObject().PutText("text", QString(1'000'000, 'x'))},
      {"many numbers", SFSObject().PutIntArray("ints", std::vector<int>(100'000))},
  };
  for (const auto& [name, object] : cases) {
    const QString dump = object.GetDump();
    // The cut mark is 12 characters with its line break, so 20 leaves room for it.
    EXPECT_LE(dump.size(), SFSObject::maxDumpLength + 20) << name;
    EXPECT_TRUE(dump.endsWith("\n(cut short)")) << name;
  }
  EXPECT_FALSE(SFSObject().PutText("text", QString(1'000, 'x')).GetDump().contains("cut short"));
}

TEST(SFSJson, RoundTripKeepsTypesAndOrder) {
  // These values would lose their type in bare JSON: a long of 5 looks like an int, a double of 2
  // like a whole number, and infinity has no form at all. The object with the key "$long" must not
  // come back as a tagged long.
  SFSObject object;
  object.PutInt("int", -7).PutLong("small long", 5).PutLong("long", std::numeric_limits<qint64>::max());
  object.PutFloat("float", 0.1F).PutDouble("whole double", 2).PutDouble("huge", 1e300);
  object.PutDouble("infinite", -std::numeric_limits<double>::infinity()).PutNull("flag");
  object.PutByte("byte", -1).PutShort("short", 300).PutText("text", "t").PutLongArray("longs", {1, 2});
  object.Put("bytes", QByteArray("\x00\xff", 2)).Put("bools", std::vector{true, false});
  object.PutUtfString("escapes", "\"\\\n\x01 تاس 🎲").PutSFSObject("no tag", SFSObject().PutInt("$long", 5));
  object.PutSFSArray("array", SFSArray().AddLong(1).AddNull().AddSFSObject({}).AddBool(true));

  const auto read = SFSObject::NewFromJsonData(object.ToJson());
  EXPECT_EQ(read, object) << qPrintable(read.GetDump());
  EXPECT_EQ(read.GetKeys(), object.GetKeys());
}

TEST(SFSJson, ReadsPlainJson) {
  // 2147483648 is one more than an int holds, so it is read as a long; the fraction and exponent
  // make -1.5e2 a double.
  const auto read =
      SFSObject::NewFromJsonData(" {\"a\": 2147483648,\r\n\"b\": -1.5e2, \"c\": \"\\u062A\\/\\t\"} ");
  EXPECT_EQ(read, SFSObject().PutLong("a", 2147483648).PutDouble("b", -150).PutUtfString("c", "ت/\t"));
}

TEST(SFSJson, RefusesWhatIsNoJsonObject) {
  // 300 is beyond a signed byte, and the 100,000 open brackets must end in an error rather than
  // exhaust the stack.
  for (const QString& json :
       QStringList{"", "[]", "{", R"({"a":})", R"({"a":1,})", R"({"a":1} x)", R"({"a":"b)", R"({"a":"\q"})",
                   R"({"a":"\u12"})", R"({"a":{"$byte":300}})", R"({"a":{"$long":"5"}})",
                   R"({"a":)" + QString(100'000, '[')})
    EXPECT_THROW(SFSObject::NewFromJsonData(json), SFSCodecError) << qPrintable(json.left(20));
}
