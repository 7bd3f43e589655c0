// Pooled instances of object templates. An instance of template N is always
// named N + "(Clone)", which is also its pool key, so a recycled instance goes
// back to its template's queue. Parked instances hang under the "Pool" node.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"

namespace bw::engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace bw::engine

namespace bw {

class ObjectPool : public Singleton<ObjectPool> {
 public:
  // Creates the "Pool" scene object.
  void Init();
  engine::Transform* PoolTrans() const { return poolTrans; }
  engine::Transform* GetTrans() const { return poolTrans; }

  // A parked instance of the template, else a new one; path is the template's
  // folder below "Prefab/" (empty for none). Null when the template is missing.
  engine::GameObject* GetGO(std::string_view path, std::string_view name, engine::Transform* parent,
                            bool isResetPos);
  engine::GameObject* Get(std::string_view name, engine::Transform* parent, bool isResetPos);
  engine::GameObject* Get(std::string_view name, bool isResetPos);
  engine::GameObject* Get(std::string_view path, std::string_view name, engine::Transform* parent,
                          bool isResetPos);
  engine::GameObject* Get(std::string_view path, std::string_view name, bool isResetPos);

  // Loads the template now, so that its first instance does not parse it
  // mid-play; path as for GetGO. False (logged) when it is missing.
  bool Preload(std::string_view path, std::string_view name);

  // Parks o: at (0, 1000, 0) and still active with changePos (its effects keep
  // running), else deactivated where it stands. Returns o.
  engine::GameObject* Recycle(engine::GameObject* o, bool changePos, bool isResetParent);
  // Forgets parked instances and loaded templates; destroys nothing.
  void Clear();

  // A parked instance is being destroyed (its parent went): it must not be handed out.
  void Forget(engine::GameObject& o);

  // First parked, first handed out. Vectors rather than deques: a deque cycled
  // as a queue takes a new block from the heap every few dozen recyclings.
  std::map<std::string, std::vector<engine::GameObject*>, std::less<>> poolDic;
  std::map<std::string, std::shared_ptr<const engine::ObjectTemplate>, std::less<>> GODic;
  std::map<std::string, std::vector<engine::GameObject*>, std::less<>> allPoolDic;

 private:
  // The loaded template, kept by name; loads it on first use. Null when missing.
  const engine::ObjectTemplate* Template(std::string_view path, std::string_view name);

  engine::Transform* poolTrans = nullptr;
};

}  // namespace bw
