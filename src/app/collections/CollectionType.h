/*
 * Ties each collection type to its name in both directions.
 */
#pragma once

#include <QString>
#include <optional>

enum class CollectionType { dice, cup };

inline QString NameOf(CollectionType type) { return type == CollectionType::dice ? "dice" : "cup"; }

inline std::optional<CollectionType> ParseCollectionType(const QString& name) {
  /* Names are compared through NameOf, so the two directions agree; a type left out of this list
     would never be parsed. */
  for (const auto type : {CollectionType::dice, CollectionType::cup}) {
    if (name == NameOf(type)) return type;
  }
  return std::nullopt;
}
