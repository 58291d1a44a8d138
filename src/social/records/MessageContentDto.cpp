/*
 * Writes and reads message content as a tagged JSON object: a text "hi" becomes "$": "text" beside
 * "text": "hi". Writing visits the variant and lets the kind it holds supply tag and fields;
 * reading goes the other way and picks the kind by its tag.
 */
#include "social/records/MessageContentDto.h"

namespace {

constexpr auto tagMember = "$";
constexpr auto baseTag = "base";

template <class Kind>
void WriteKind(const Kind& content, Json::Writer& member) {
  member(tagMember, QString(Kind::tag));
  Kind::Describe(content, member);
}

void WriteKind(std::monostate, Json::Writer& member) { member(tagMember, QString(baseTag)); }

}  // namespace

void MessageContentDto::Describe(const MessageContentDto& self, Json::Writer& member) {
  std::visit([&](const auto& content) { WriteKind(content, member); }, self.kind);
}

void MessageContentDto::Describe(MessageContentDto& self, const Json::Reader& member) {
  // With the tag "base" the kind is not touched, so a fresh object stays empty.
  QString tag = baseTag;
  member(tagMember, tag);
  if (tag == TextMessageContentDto::tag) {
    TextMessageContentDto::Describe(self.kind.emplace<TextMessageContentDto>(), member);
  } else if (tag == StickerMessageContentDto::tag) {
    StickerMessageContentDto::Describe(self.kind.emplace<StickerMessageContentDto>(), member);
  } else if (tag != baseTag) {
    throw Json::Unreadable("unknown kind of message content");
  }
}
