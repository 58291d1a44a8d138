/*
 * Models message content as a variant of kinds, each with its own wire tag and Describe. A further
 * kind needs a place in the variant and a branch in the reading Describe, while writing picks it
 * up by its tag.
 */
#pragma once

#include <variant>

#include "app/pelnix/Json.h"

struct TextMessageContentDto {
  static constexpr auto tag = "text";
  static void Describe(auto& self, auto& member) { member("text", self.text); }

  QString text;
};

struct StickerMessageContentDto {
  static constexpr auto tag = "sticker";
  static void Describe(auto& self, auto& member) {
    member("id", self.id);
    member("packId", self.packId);
  }

  int id = 0;
  int packId = 0;
};

// What a message holds: a text, a sticker or nothing. The member "$" tells which.
struct MessageContentDto {
  static void Describe(const MessageContentDto& self, Json::Writer& member);
  static void Describe(MessageContentDto& self, const Json::Reader& member);

  // Gives null when the content is of another kind. The pointer leads into this object and must
  // not be used after kind changes.
  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&kind);
  }

  std::variant<std::monostate, TextMessageContentDto, StickerMessageContentDto> kind;
};
