#include "core/object_pool.h"

#include <algorithm>

#include "core/local_asset_mgr.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"

namespace bw {

namespace {

// Rides on every instance the pool has seen: it knows whether the instance is
// parked, so one recycled twice is not handed out twice, and it takes a parked
// instance out of its queue when the scene destroys it.
class PooledInstance : public engine::Component {
 public:
  bool parked = false;

  void OnDestroy() override {
    // A destroyed instance left in its queue would be handed out as a dangling pointer; one in use
    // is in no queue.
    if (parked) ObjectPool::Instance().Forget(gameObject());
  }
};

// The marker is added on first need, so objects built elsewhere can be recycled too.
PooledInstance& Marker(engine::GameObject& o) {
  if (auto* marker = o.GetComponent<PooledInstance>()) return *marker;
  return *o.AddComponent<PooledInstance>();
}

}  // namespace

void ObjectPool::Init() { poolTrans = &engine::GameObject::Create("Pool")->transform(); }

engine::GameObject* ObjectPool::GetGO(std::string_view path, std::string_view name, engine::Transform* parent,
                                      bool isResetPos) {
  // One kept buffer: products, boxes and effects come from the pool many times a second.
  static std::string key;
  key.assign(name).append("(Clone)");
  engine::GameObject* go = nullptr;
  if (auto parked = poolDic.find(key); parked != poolDic.end() && !parked->second.empty()) {
    go = parked->second.front();
    parked->second.erase(parked->second.begin());
    Marker(*go).parked = false;
    go->transform().SetParent(parent, true);
  } else {
    const engine::ObjectTemplate* objectTemplate = Template(path, name);
    if (!objectTemplate) return nullptr;
    go = engine::Instantiate(*objectTemplate, parent);
    // Marked at birth rather than at its first recycling, which happens mid-play.
    Marker(*go);
    // The new instance's components may have taken objects from the pool too.
    key.assign(name).append("(Clone)");
  }
  go->SetName(key);
  if (isResetPos) {
    go->transform().SetLocalPosition(engine::Vector3::zero());
    go->transform().SetLocalRotation(engine::Quaternion::identity());
  }
  go->SetActive(true);
  return go;
}

const engine::ObjectTemplate* ObjectPool::Template(std::string_view path, std::string_view name) {
  if (auto loaded = GODic.find(name); loaded != GODic.end()) return loaded->second.get();
  std::shared_ptr<const engine::ObjectTemplate> objectTemplate =
      LocalAssetMgr::Load_Prefab(path.empty() ? name : std::string(path) + "/" + std::string(name));
  if (!objectTemplate) return nullptr;
  return GODic.emplace(std::string(name), std::move(objectTemplate)).first->second.get();
}

bool ObjectPool::Preload(std::string_view path, std::string_view name) {
  return Template(path, name) != nullptr;
}

engine::GameObject* ObjectPool::Get(std::string_view name, engine::Transform* parent, bool isResetPos) {
  return GetGO({}, name, parent, isResetPos);
}

engine::GameObject* ObjectPool::Get(std::string_view name, bool isResetPos) {
  return GetGO({}, name, poolTrans, isResetPos);
}

engine::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, engine::Transform* parent,
                                    bool isResetPos) {
  return GetGO(path, name, parent, isResetPos);
}

engine::GameObject* ObjectPool::Get(std::string_view path, std::string_view name, bool isResetPos) {
  return GetGO(path, name, poolTrans, isResetPos);
}

engine::GameObject* ObjectPool::Recycle(engine::GameObject* o, bool changePos, bool isResetParent) {
  if (!o || o->destroyed()) {
    engine::Debug::LogError("ObjectPool.Recycle: no object to recycle");
    return o;
  }
  PooledInstance& marker = Marker(*o);
  // A second recycle adds no queue entry but still applies the parent and position steps below.
  if (!marker.parked) {
    poolDic[o->name()].push_back(o);
    marker.parked = true;
  }
  if (isResetParent) o->transform().SetParent(poolTrans, true);
  // The instance is moved to height 1000 instead of being deactivated.
  if (changePos)
    o->transform().SetPosition({0.0f, 1000.0f, 0.0f});
  else
    o->SetActive(false);
  return o;
}

void ObjectPool::Clear() {
  // The instances themselves survive; unmarking them lets a later Recycle queue them again.
  for (auto& [name, parked] : poolDic)
    for (engine::GameObject* o : parked) Marker(*o).parked = false;
  poolDic.clear();
  GODic.clear();
  allPoolDic.clear();
}

void ObjectPool::Forget(engine::GameObject& o) {
  // Searches all queues, since the name may have changed after parking.
  for (auto& [name, parked] : poolDic) std::erase(parked, &o);
}

}  // namespace bw
