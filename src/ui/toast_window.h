// The design both toast windows share: a one-line message that closes itself
// 1.5 seconds after it opened (a second message while shown only replaces the
// text), with the animator trigger "Close" and half a second for that clip
// before the window closes. The close button cuts the wait short.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "core/util.h"
#include "engine/anim/animator.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/base_window_wrapper.h"
#include "ui/ui_util.h"

namespace bw {

// The texts the toasts showed last, newest last (the console's `toasts`).
class ToastLog {
 public:
  static constexpr std::size_t kCapacity = 10;
  static void Add(std::string text) {
    Texts().push_back(std::move(text));
    if (Texts().size() > kCapacity) Texts().pop_front();
  }
  static void Clear() { Texts().clear(); }
  static std::deque<std::string>& Texts() {
    static auto* texts = new std::deque<std::string>();
    return *texts;
  }
};

template <typename T>
class ToastWindow : public BaseWindowWrapper<T> {
 public:
  engine::Text* txtTitle = nullptr;
  engine::Animator* m_anim = nullptr;
  engine::Button* btnClose = nullptr;
  float curTime = 0.0f;
  float closeTime = 1.5f;
  engine::RoutineHandle coDelay;

  // Shows the localised title formatted with the arguments and opens the toast.
  void ShowTip(std::string_view titleStr, std::span<const std::string> objs = {}) {
    UiUtil::SetTextFormat(txtTitle, titleStr, objs);
    if (txtTitle) ToastLog::Add(txtTitle->text());
    WindowMgr::Instance().OpenWindow<T>();
  }
  void ShowNoAdTip() { ShowTip("No Ad Ready!"); }

  bool closing() const { return engine::RoutineRunner::Main().IsRunning(coDelay); }

  void InitCtrl() override {
    engine::GameObject* go = &this->gameObject();
    txtTitle = Util::GetChildControl<engine::Text>(go, "Root/imgBG/txtTitle");
    m_anim = Util::GetChildControl<engine::Animator>(go, "Root/imgBG");
    btnClose = Util::GetChildControl<engine::Button>(go, "Root/btnClose");
  }
  void InitMsg() override {
    if (btnClose) closeListener_ = btnClose->onClick.AddListener([this] { OnCloseClick(); });
  }
  void ClearMsg() override {
    if (btnClose) btnClose->onClick.RemoveListener(closeListener_);
  }
  void OnPreOpen() override { curTime = 0.0f; }
  void OnOpen() override {
    if (m_anim) m_anim->Rebind();
    StopDelay();
  }
  void OnClose() override {
    StopDelay();
    BaseWindowWrapper<T>::OnClose();
  }

  void Update() override {
    if (!this->hasOpen || closing()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < closeTime) return;
    curTime = 0.0f;
    if (m_anim) m_anim->SetTrigger("Close");
    engine::Routine routine = DelayClose();
    coDelay = engine::RoutineRunner::Main().Start(std::move(routine), {.owner = &this->gameObject()});
  }

 private:
  void OnCloseClick() {
    if (!closing()) curTime = closeTime;
  }
  void StopDelay() {
    engine::RoutineRunner::Main().Stop(coDelay);
    coDelay = {};
  }
  engine::Routine DelayClose() {
    co_await engine::WaitForSeconds{0.5f};
    coDelay = {};
    WindowMgr::Instance().CloseWindow<T>();
  }

  engine::UiEvent<>::Id closeListener_ = 0;
};

}  // namespace bw
