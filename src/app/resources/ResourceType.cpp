/*
 * Translates between the enumeration and the server's names by position: a name's index in the
 * table is its enumerator's value.
 */
#include "app/resources/ResourceType.h"

#include <algorithm>
#include <array>

namespace {

// In the enumeration's order.
constexpr std::array names{"gem",
                           "xp",
                           "resetRound",
                           "untumbik",
                           "unlimitedResetRound",
                           "unlimitedUntumbik",
                           "unlimitedTicket",
                           "goldenChest",
                           "silverChest",
                           "bronzeChest",
                           "unknownDiceCard",
                           "unknownCupCard",
                           "duplicateDiceCurrency",
                           "duplicateCupCurrency",
                           "diceWildCard",
                           "cupWildCard",
                           "extraDice",
                           "unlimitedExtraDice",
                           "tutorialChest",
                           "quvestoCoin"};
// Twenty names must match a last value of 19. This compares the count, not the order, and a new
// last enumerator has to take quvestoCoin's place here.
static_assert(names.size() == static_cast<size_t>(ResourceType::quvestoCoin) + 1);

}  // namespace

// at() throws for a value outside the table.
QString NameOf(ResourceType type) { return names.at(static_cast<size_t>(type)); }

std::optional<ResourceType> ParseResourceType(const QString& name) {
  // The comparison is exact: "resetRound" is found at index 2, while "ResetRound" gives none.
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<ResourceType>(found - names.begin());
}
