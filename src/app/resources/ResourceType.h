#pragma once

#include <QString>
#include <optional>

// The resources that the client treats specially. The server names them exactly so.
enum class ResourceType {
  gem,
  xp,
  resetRound,
  untumbik,
  unlimitedResetRound,
  unlimitedUntumbik,
  unlimitedTicket,
  goldenChest,
  silverChest,
  bronzeChest,
  unknownDiceCard,
  unknownCupCard,
  duplicateDiceCurrency,
  duplicateCupCurrency,
  diceWildCard,
  cupWildCard,
  extraDice,
  unlimitedExtraDice,
  tutorialChest,
  quvestoCoin,
};

QString NameOf(ResourceType type);
std::optional<ResourceType> ParseResourceType(const QString& name);
