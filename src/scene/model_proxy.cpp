/*
 * Lists the child models once in Awake, hidden, and then switches them by name until ClearData
 * returns the whole object to the pool.
 */
#include "scene/model_proxy.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"

namespace bw {

void ModelProxy::Awake() {
  itemList = transform().children();
  for (engine::Transform* item : itemList) item->gameObject().SetActive(false);
}

void ModelProxy::SetLocalPos(const engine::Transform& slot) {
  transform().SetParent(slot.parent(), false);
  transform().SetLocalPosition(slot.localPosition());
  transform().SetEulerAngles(slot.localEulerAngles());
}

void ModelProxy::SetShowModel(std::string_view name) {
  // A name that matches no child hides them all.
  for (engine::Transform* item : itemList) item->gameObject().SetActive(item->gameObject().name() == name);
}

void ModelProxy::ClearData() { ObjectPool::Instance().Recycle(&gameObject(), false, true); }

}  // namespace bw
