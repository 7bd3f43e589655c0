// The checker's findings, printed as they are found: errors fail the check, warnings
// point at data that works but is probably not meant.
#pragma once

#include <string>
#include <string_view>

namespace bw::tables {

class TableReport {
 public:
  void Error(std::string_view table, std::string_view message);
  void Warning(std::string_view table, std::string_view message);

  int errors() const { return errors_; }
  int warnings() const { return warnings_; }

 private:
  int errors_ = 0;
  int warnings_ = 0;
};

}  // namespace bw::tables
