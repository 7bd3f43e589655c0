// A message's payload: a short list of loosely typed arguments that the sender
// builds on its own stack and every handler reads by position. Reading follows
// the rules of unboxing a boxed value, so a handler that expects a double never
// silently accepts an int, and an enum reads as its underlying integer (and
// back) but as nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/math/vector3.h"

namespace bw {

// Identity (its address) and readable name of a type carried by an argument.
struct ArgTypeTag {
  std::string_view name;
};

namespace payload_detail {

template <typename T>
constexpr std::string_view PrettyName() {
  std::string_view s = __PRETTY_FUNCTION__;
  std::size_t start = s.find("T = ") + 4;
  return s.substr(start, s.find_first_of(";]", start) - start);
}

template <typename T>
inline constexpr ArgTypeTag kTag{PrettyName<T>()};

}  // namespace payload_detail

template <typename T>
constexpr const ArgTypeTag* ArgTypeOf() {
  return &payload_detail::kTag<T>;
}

// The name a type has in argument error logs.
template <typename T>
constexpr std::string_view ArgTypeName() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, int32_t>)
    return "int";
  else if constexpr (std::is_same_v<T, int64_t>)
    return "long";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, double>)
    return "double";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else if constexpr (std::is_same_v<T, engine::Vector3>)
    return "Vector3";
  else
    return payload_detail::PrettyName<T>();
}

class Arg {
 public:
  Arg(bool v) : value_(v) {}
  Arg(int32_t v) : value_(v) {}
  Arg(int64_t v) : value_(v) {}
  Arg(float v) : value_(v) {}
  Arg(double v) : value_(v) {}
  Arg(std::string v) : value_(std::move(v)) {}
  Arg(std::string_view v) : value_(std::string(v)) {}
  Arg(const char* v) : value_(std::string(v)) {}
  Arg(engine::Vector3 v) : value_(v) {}

  template <typename E>
  requires std::is_enum_v<E> Arg(E v)
      : value_(EnumArg{ArgTypeOf<E>(), ArgTypeOf<std::underlying_type_t<E>>(),
                       static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(v))}) {}

  template <typename U>
  requires std::is_object_v<U> &&(!std::is_same_v<std::remove_cv_t<U>, char>)Arg(U* p)
      : value_(PointerArg{ArgTypeOf<std::remove_cv_t<U>>(), p, std::is_const_v<U>}) {}

  // Any other number would change its type on the way; the sender picks one of the above.
  template <typename T>
  requires std::is_arithmetic_v<T> Arg(T)
  = delete;

  // The value when it unboxes as T: the exact type; an enum as its underlying
  // integer type or as any enum with that underlying type; a pointer as its own
  // pointer type (a const pointer only as const).
  template <typename T>
  std::optional<T> As() const;

  // The held type as argument error logs name it.
  std::string TypeName() const;

 private:
  struct EnumArg {
    const ArgTypeTag* type;
    const ArgTypeTag* underlying;
    int64_t value;
  };
  struct PointerArg {
    const ArgTypeTag* pointee;
    const void* address;
    bool isConst;
  };

  // The integer held as `integer` type, either plainly or as an enum over it.
  std::optional<int64_t> AsInteger(const ArgTypeTag* integer) const;

  std::variant<bool, int32_t, int64_t, float, double, std::string, engine::Vector3, EnumArg, PointerArg>
      value_;
};

using Payload = std::span<const Arg>;

template <typename T>
std::optional<T> Arg::As() const {
  if constexpr (std::is_enum_v<T>) {
    std::optional<int64_t> v = AsInteger(ArgTypeOf<std::underlying_type_t<T>>());
    if (!v) return std::nullopt;
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(*v));
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    std::optional<int64_t> v = AsInteger(ArgTypeOf<T>());
    if (!v) return std::nullopt;
    return static_cast<T>(*v);
  } else if constexpr (std::is_pointer_v<T>) {
    using U = std::remove_pointer_t<T>;
    const PointerArg* p = std::get_if<PointerArg>(&value_);
    if (!p || p->pointee != ArgTypeOf<std::remove_cv_t<U>>() || (p->isConst && !std::is_const_v<U>))
      return std::nullopt;
    return static_cast<T>(const_cast<void*>(p->address));
  } else {
    const T* v = std::get_if<T>(&value_);
    if (!v) return std::nullopt;
    return *v;
  }
}

namespace payload_detail {

void LogMissingArg(std::string_view where, std::size_t index, std::size_t size);
void LogWrongArg(std::string_view where, std::size_t index, const Arg& arg, std::string_view expected);

}  // namespace payload_detail

// Argument `index` of the payload as T; on a short payload or a type mismatch
// logs an error naming `where` (the handler, e.g. "FactoryMgr.OnAddCoin") and
// returns nullopt, so the handler can return without acting.
template <typename T>
std::optional<T> PayloadArg(Payload payload, std::size_t index, std::string_view where) {
  if (index >= payload.size()) {
    payload_detail::LogMissingArg(where, index, payload.size());
    return std::nullopt;
  }
  std::optional<T> v = payload[index].As<T>();
  if (!v) payload_detail::LogWrongArg(where, index, payload[index], ArgTypeName<T>());
  return v;
}

// The leading arguments as a tuple of T..., or nullopt (each failure logged).
template <typename... T>
std::optional<std::tuple<T...>> PayloadArgs(Payload payload, std::string_view where) {
  return [&]<std::size_t... I>(std::index_sequence<I...>)->std::optional<std::tuple<T...>> {
    std::tuple<std::optional<T>...> parts{PayloadArg<T>(payload, I, where)...};
    if (!(std::get<I>(parts).has_value() && ...)) return std::nullopt;
    return std::tuple<T...>{*std::get<I>(parts)...};
  }
  (std::index_sequence_for<T...>{});
}

}  // namespace bw
