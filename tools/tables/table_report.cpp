/*
 * Counts findings by severity and prints each at once as a line such as "error: shop.txt: item 3
 * has no Desc".
 */
#include "table_report.h"

#include <cstdio>

namespace bw::tables {

namespace {

void Print(std::string_view kind, std::string_view table, std::string_view message) {
  // A string_view need not end in a zero byte, so its length goes along as an int.
  std::printf("%.*s: %.*s.txt: %.*s\n", static_cast<int>(kind.size()), kind.data(),
              static_cast<int>(table.size()), table.data(), static_cast<int>(message.size()), message.data());
}

}  // namespace

void TableReport::Error(std::string_view table, std::string_view message) {
  ++errors_;
  Print("error", table, message);
}

void TableReport::Warning(std::string_view table, std::string_view message) {
  ++warnings_;
  Print("warning", table, message);
}

}  // namespace bw::tables
