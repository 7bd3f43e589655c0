/*
 * Holds the non-template side of reading arguments: it unboxes integers and enums for Arg::As, and
 * words the two errors PayloadArg logs before it returns nullopt.
 */
#include "core/payload.h"

#include "engine/log/debug.h"

namespace bw {

// Tags compare by address, so widths must match exactly: an int32_t 5 asked for as int64_t gives
// nullopt. An enum over int32_t passes as int32_t, and as another enum over int32_t, because As
// asks for the underlying tag in both cases.
std::optional<int64_t> Arg::AsInteger(const ArgTypeTag* integer) const {
  if (const EnumArg* e = std::get_if<EnumArg>(&value_)) {
    if (e->underlying == integer) return e->value;
    return std::nullopt;
  }
  if (const int32_t* i = std::get_if<int32_t>(&value_); i && integer == ArgTypeOf<int32_t>()) return *i;
  if (const int64_t* l = std::get_if<int64_t>(&value_); l && integer == ArgTypeOf<int64_t>()) return *l;
  return std::nullopt;
}

std::string Arg::TypeName() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // EnumArg and PointerArg are private wrappers, so the log names the type they carry
        // instead.
        if constexpr (std::is_same_v<T, EnumArg>)
          return std::string(v.type->name);
        else if constexpr (std::is_same_v<T, PointerArg>)
          return (v.isConst ? "const " : "") + std::string(v.pointee->name) + "*";
        else
          return std::string(ArgTypeName<T>());
      },
      value_);
}

namespace payload_detail {

void LogMissingArg(std::string_view where, std::size_t index, std::size_t size) {
  engine::Debug::LogError(std::string(where) + ": payload argument " + std::to_string(index) +
                          " missing, the payload has " + std::to_string(size));
}

void LogWrongArg(std::string_view where, std::size_t index, const Arg& arg, std::string_view expected) {
  engine::Debug::LogError(std::string(where) + ": payload argument " + std::to_string(index) + " is " +
                          arg.TypeName() + ", expected " + std::string(expected));
}

}  // namespace payload_detail

}  // namespace bw
