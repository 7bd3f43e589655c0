// The factory scene's manager: the registry of factory views by factory ID,
// the view of the current factory, moving between factories, and the scene's
// message handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

class FactoryInfo;
class FactoryView;
class FloorInfo;

class FactoryViewMgr : public Singleton<FactoryViewMgr> {
 public:
  void Init();
  // Builds (or reuses) the view of the current factory and makes it current.
  void InitFactory();
  void InitMsg();
  void ClearMsg();
  // Unregisters and drops the views (their parts go back to the pool), as before Init.
  void Clear();
  // Null when info is the model built last (nothing changes then).
  FactoryView* CreateView(FactoryInfo* factoryInfo, int32_t factoryID, bool isShowAnim, bool isRight,
                          const std::function<void()>& action);
  // The registered view of that factory, or null after an error log.
  FactoryView* GetFactory(int32_t ID) const;
  FactoryView* GetCurFactory() const;
  void NextFactor(bool isNext);
  void RefreshProfit();
  void Update();

  // What the floor and arm panels do after a bought level: the views' level-up.
  void FloorLevelUp(const FloorInfo& floor);
  void ArmLevelUp(int32_t factoryID);
  // A reset floor's view shows its values again, when its factory is on screen.
  void RefreshFloorView(FloorInfo& floor);

  std::map<int32_t, std::unique_ptr<FactoryView>> factoryViewDic;
  FactoryView* currentFactoryView = nullptr;
  FactoryInfo* lastFactoryInfo = nullptr;

 private:
  friend class Singleton<FactoryViewMgr>;
  // Out of line: the registry holds views of a type this header only names.
  FactoryViewMgr();
  ~FactoryViewMgr();

  // The current view, when it is built.
  FactoryView* ShownView() const;
  // Out of the world portal, back to the factory; false when not in it.
  bool LeavePortal();

  void OnHidePortal(Payload objs);
  void OnPreFactory(Payload objs);
  void OnWorldChange(Payload objs);
  void OnNextFactory(Payload objs);
  void OnFactoryChange(Payload objs);
  void OnRefreshProfit(Payload objs);
  void OnRefreshUI(Payload objs);
  void OnUnlockFloorSuccess(Payload objs);
  void OnFloorUpgrade(Payload objs);
  void OnCloseUpgradeUI(Payload objs);
  void OnCheckUnlockTimeChange(Payload objs);
  void OnProcessingProduct(Payload objs);

  MsgSubscriptions subs_;
};

}  // namespace bw
