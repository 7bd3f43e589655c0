// One tip of the main screen's tip column: a gift or a hint. The families
// decide when a tip is offered; the tip says what its button and window show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

enum class TipType : int32_t { Guide = 0, Gift = 1 };

class TipInfo {
 public:
  explicit TipInfo(TipType type) : tipType(type) {}
  virtual ~TipInfo() = default;
  TipInfo(const TipInfo&) = delete;
  TipInfo& operator=(const TipInfo&) = delete;

  TipType tipType;
  bool canUse = true;

  virtual void Use() { canUse = false; }
  // The tip's window closed.
  virtual void Recycle() { canUse = true; }
  virtual void m_Update(float) {}
  virtual void Reset() { canUse = true; }
  virtual std::string GetIconStr(bool isBtnIcon, int32_t factoryID) const;
  virtual bool IsCanReset() const { return false; }
  virtual bool IsShowTip() const { return canUse; }
  // The player tapped the tip's button.
  virtual void Click() {}

  static std::string GetSaveKey(std::string_view key, int32_t id);

 protected:
  // Puts the tip on the tip column.
  void SendShowTip();
};

}  // namespace bw
