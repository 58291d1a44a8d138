/*
 * Tests how a die reveals its next value and how a round reads its state from JSON. A die carries
 * an enciphered value, which a reveal deciphers with the key held by DeCryptorManager and then
 * clears, so each value serves once. With the tutorial switched on, the plain next value is used
 * instead. A failed reveal must throw with a reason and change nothing.
 */
#include "Watch.h"
#include "app/localdata/TutorialSwitch.h"
#include "dice/rules/DeCryptorManager.h"
#include "dice/rules/Dice.h"
#include "dice/rules/Round.h"
#include "platform/runtime/Errors.h"

namespace {

// Each is the vector 000102…0f followed by `printf TEXT | openssl enc -aes-128-cbc -K <key> -iv <vector>`.
constexpr auto key = "0123456789abcdef";
constexpr auto four = "AAECAwQFBgcICQoLDA0OD13HT0znzjZ1+AaNtiw5CZI=";
constexpr auto seven = "AAECAwQFBgcICQoLDA0ODznqvdrM0zUQ39ApJch4Qj8=";
constexpr auto aWord = "AAECAwQFBgcICQoLDA0OD6zSt8b+yGk5RsrFjVprYt4=";
constexpr auto elevenNines = "AAECAwQFBgcICQoLDA0OD41YEQhWKnVh8DkMf8DHgFE=";

class DiceTest : public testing::Test {
 protected:
  void SetUp() override {
    LocalData::Map().PutNull(TutorialSwitch::KEY);
    // The key is static and one test replaces it, so it is set again before each test.
    DeCryptorManager::SetKey(key);
  }

  // The plain next value is 6 while the tests mostly pass an enciphered 4, so the result shows
  // which of the two was used.
  static Dice Die(const QString& nve) {
    Dice dice = Dice::Create(
        SFSObject::NewFromJsonData(R"({"index": 3, "value": 5, "roll_index": 2, "next_value": 6})"));
    dice.nve = nve;
    return dice;
  }
};

TEST_F(DiceTest, DeciphersWithOrWithoutPaddingAndWithALongKey) {
  EXPECT_EQ(DeCryptorManager::Decrypt(four), 4);
  // Drops the one trailing equals sign, the Base64 padding.
  EXPECT_EQ(DeCryptorManager::Decrypt(QString(four).chopped(1)), 4);
  // The 16 characters twice over make a 32-character key. A text enciphered under the short key
  // must then fail, and the failure must not put the key in the log.
  DeCryptorManager::SetKey(QString(key).repeated(2));
  EXPECT_EQ(DeCryptorManager::Decrypt("AAECAwQFBgcICQoLDA0OD1XooH3fUoWwMlRFTLHvAJ0="), 6);
  EXPECT_THROW(DeCryptorManager::Decrypt(four), Failure);
  EXPECT_FALSE(WasLogged(key));
}

TEST_F(DiceTest, ARevealUsesTheEncipheredValueUp) {
  // Both reveals turn the 5 into a 4 and empty the enciphered value. Next also moves the roll
  // index from 2 to 3, while NextVal leaves it at 2.
  EXPECT_EQ(Die(four).Next().ToString(), "(3,4,,3)");
  EXPECT_EQ(Die(four).NextVal().ToString(), "(3,4,,2)");
  EXPECT_THROW(Die(four).Next().Next(), Failure);
}

TEST_F(DiceTest, AFailedRevealSaysWhyAndLeavesTheDieAsItWas) {
  // The cases fail at successive stages: decoding, length, parsing, range and face. "AAEC" is
  // valid Base64 but holds just 3 bytes, fewer than the 16-byte vector. A 7 deciphers well but is
  // no face of a die.
  const std::pair<QString, std::string> cases[] = {
      {"not base64!", "not a valid Base64 string"},
      {"AAEC", "too short"},
      {"", "too short"},
      {aWord, "Failed to parse"},
      {elevenNines, "too large"},
      {seven, "cannot show 7"},
  };
  for (const auto& [nve, reason] : cases) {
    Dice dice = Die(nve);
    EXPECT_THAT([&] { dice.Next(); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(reason)));
    EXPECT_EQ(dice.ToString(), Die(nve).ToString());
  }
}

TEST_F(DiceTest, TheTutorialRevealsThePlainValueOnce) {
  Shared<TutorialSwitch>().forceEnable = true;
  Dice dice = Die(four);
  EXPECT_EQ(dice.Next().value, 6);
  EXPECT_THROW(dice.Next(), Failure);
}

TEST(RoundTest, CountsAsRolledOnlyWithAScore) {
  // Without a score, "rolled": true still counts as not rolled, while a score of 0 is enough. A
  // round without dice is new. One whose first die is at roll 2 is not, even though its second is
  // at 0, and neither is one that already has 50 points.
  const std::tuple<QString, bool, bool> cases[] = {
      {R"({"rolled": true})", false, true},
      {R"({"rolled": true, "score": 0, "dices": [{"roll_index": 0}]})", true, true},
      {R"({"rolled": false, "score": 50, "dices": [{"roll_index": 0}]})", false, false},
      {R"({"rolled": true, "score": 0, "dices": [{"roll_index": 2}, {"roll_index": 0}]})", true, false},
  };
  for (const auto& [json, rolled, isNew] : cases) {
    const Round round = Round::Create(SFSObject::NewFromJsonData(json));
    EXPECT_EQ(std::pair(round.rolled, round.IsNew()), std::pair(rolled, isNew)) << json.toStdString();
  }
  // A default round has no dice to take a roll index from.
  EXPECT_THROW(Round().RollIndex(), Failure);
}

}  // namespace
