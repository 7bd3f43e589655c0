// Everything the player could buy right now, with its price and the income per
// second it would add to its own factory: floor levels, builds, arms (cash) and
// common research (stars), over every open factory and the next one to open.
// Rebuilt only when a message says prices or gains may have changed; the gains,
// which cost a trial on the model each, only when a list is asked for with them.
#pragma once

#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"

namespace bw {
class FactoryInfo;
class FloorInfo;
class UpgradeInfo;
}  // namespace bw

namespace bw::balance {

enum class OfferKind {
  FloorLevel,
  BuildStart,
  // A floor built and waiting for its final payment.
  BuildFinish,
  // A factory's first floor built and waiting for cash: the model opens it once cash covers the price.
  BuildWait,
  Arm,
  Research,
};

struct Offer {
  OfferKind kind = OfferKind::FloorLevel;
  FactoryInfo* factory = nullptr;
  FloorInfo* floor = nullptr;
  UpgradeInfo* research = nullptr;
  // Paid now.
  double price = 0.0;
  // Everything it costs: a build with a timer is paid twice.
  double totalPrice = 0.0;
  // Income per second it adds to its factory; set once the list is valued.
  double gain = 0.0;

  double Ratio() const { return totalPrice > 0.0 ? gain / totalPrice : gain; }
};

class ShopList {
 public:
  ShopList();
  ShopList(const ShopList&) = delete;
  ShopList& operator=(const ShopList&) = delete;

  // The offers with their gains.
  const std::vector<Offer>& CashOffers();
  const std::vector<Offer>& StarOffers();
  // The cheapest price on offer; infinity when there is nothing left to buy.
  double CheapestCashPrice();
  double CheapestStarPrice();
  // For changes no message announces (an arm level).
  void MarkStale() { stale_ = true; }

  // Factories the player can buy in (their first floor counted), and the next one to open
  // (the first factory for a new player).
  static std::vector<FactoryInfo*> OpenFactories();
  static FactoryInfo* NextFactory();

 private:
  void Rebuild();
  void AddFactoryOffers(FactoryInfo& factory);
  void AddBuildOffer(FactoryInfo& factory, FloorInfo& floor);
  void Value(std::vector<Offer>& offers, bool& valued);
  void OnChange(Payload objs);

  bool stale_ = true;
  bool cashValued_ = false;
  bool starsValued_ = false;
  // Valuing an offer raises and restores levels, which sends the very messages that mark the list stale.
  bool valuing_ = false;
  std::vector<Offer> cash_;
  std::vector<Offer> stars_;
  double cheapestCash_ = 0.0;
  double cheapestStar_ = 0.0;
  MsgSubscriptions subs_;
};

}  // namespace bw::balance
