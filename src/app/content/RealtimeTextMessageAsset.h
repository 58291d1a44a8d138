/*
 * Holds quick texts as id and text pairs, found by id with a linear search.
 */
#pragma once

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

struct RealtimeTextMessage {
  int id = 0;
  QString text;
};

// The quick texts of a realtime match, in display order.
struct RealtimeTextMessageAsset {
  const std::vector<RealtimeTextMessage>& GetTextMessagesList() const { return textMessages; }

  std::optional<QString> GetMessageById(int id) const {
    // If two messages share an id, the first in display order is found.
    const auto found = std::ranges::find(textMessages, id, &RealtimeTextMessage::id);
    if (found == textMessages.end()) return std::nullopt;
    // The result is a copy, so it does not depend on this record's lifetime.
    return found->text;
  }

  std::vector<RealtimeTextMessage> textMessages;
};
