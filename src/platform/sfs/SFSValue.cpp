#include "platform/sfs/SFSValue.h"

#include <array>
#include <utility>

namespace {

constexpr std::array typeNames{"null",
                               "bool",
                               "byte",
                               "short",
                               "int",
                               "long",
                               "float",
                               "double",
                               "utf_string",
                               "bool_array",
                               "byte_array",
                               "short_array",
                               "int_array",
                               "long_array",
                               "float_array",
                               "double_array",
                               "utf_string_array",
                               "sfs_array",
                               "sfs_object",
                               "text"};
static_assert(typeNames.size() == std::variant_size_v<SFSValue::Data>);

template <size_t... index>
std::array<SFSValue, sizeof...(index)> EmptyValues(std::index_sequence<index...>) {
  return {std::variant_alternative_t<index, SFSValue::Data>{}...};
}

}  // namespace

std::optional<SFSValue> SFSValue::OfType(const QString& name) {
  static const auto empty = EmptyValues(std::make_index_sequence<typeNames.size()>());
  for (size_t i = 0; i < typeNames.size(); ++i)
    if (name == QLatin1String(typeNames[i])) return empty[i];
  return std::nullopt;
}

QString SFSValue::TypeName() const { return typeNames[data.index()]; }
