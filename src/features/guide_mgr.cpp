#include "features/guide_mgr.h"

#include "core/send.h"
#include "engine/log/debug.h"
#include "engine/prefs/pref_store.h"
#include "engine/text/number_text.h"

namespace bw {

void GuideMgr::Init() {
  InitMsg();
  InitParam();
}

void GuideMgr::InitMsg() {
  Send::RegisterMsg(SendType::FinishGuide, BroadcastCallBack::Bind<&GuideMgr::OnFinishGuide>(this));
  Send::RegisterMsg(SendType::SkipGudie, BroadcastCallBack::Bind<&GuideMgr::OnSkipGudie>(this));
}

void GuideMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::FinishGuide, BroadcastCallBack::Bind<&GuideMgr::OnFinishGuide>(this));
  Send::UnregisterMsg(SendType::SkipGudie, BroadcastCallBack::Bind<&GuideMgr::OnSkipGudie>(this));
}

void GuideMgr::Clear() {
  ClearMsg();
  m_guide = 0;
  IsFinishGuide = false;
}

void GuideMgr::InitParam() {
  m_guide = engine::PrefStore::Current().GetInt(GUIDE_KEY, 0);
  IsFinishGuide = m_guide > 4;
}

void GuideMgr::SetGuideID(int32_t value) {
  m_guide = value;
  engine::PrefStore::Current().SetInt(GUIDE_KEY, value);
}

void GuideMgr::FinishGuide() {
  SetGuideID(m_guide + 1);
  engine::Debug::Log(engine::ToText(m_guide));
  IsFinishGuide = m_guide > 4;
  Send::SendMsg(SendType::Guide);
  Send::SendMsg(SendType::ShowButton, {m_guide > 1});
}

void GuideMgr::OnFinishGuide(Payload) { FinishGuide(); }

void GuideMgr::OnSkipGudie(Payload) {
  SetGuideID(SKIP_STEP);
  IsFinishGuide = true;
  Send::SendMsg(SendType::Guide);
  Send::SendMsg(SendType::ShowButton, {true});
}

}  // namespace bw
