/*
 * Holds the tutorial step in memory and in the PrefStore, and announces each move with a Guide and
 * then a ShowButton message. Finishing adds one step, skipping jumps to SKIP_STEP.
 */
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
  subs_.Add<&GuideMgr::OnFinishGuide>(SendType::FinishGuide, this);
  subs_.Add<&GuideMgr::OnSkipGudie>(SendType::SkipGudie, this);
}

void GuideMgr::ClearMsg() { subs_.Clear(); }

void GuideMgr::Clear() {
  ClearMsg();
  // Resets memory only; the stored step stays for the next InitParam.
  m_guide = 0;
  IsFinishGuide = false;
}

void GuideMgr::InitParam() {
  m_guide = engine::PrefStore::Current().GetInt(GUIDE_KEY, 0);
  // Steps 0 to 4 are still the tutorial, 5 and above count as finished.
  IsFinishGuide = m_guide > 4;
}

void GuideMgr::SetGuideID(int32_t value) {
  m_guide = value;
  engine::PrefStore::Current().SetInt(GUIDE_KEY, value);
}

void GuideMgr::FinishGuide() {
  SetGuideID(m_guide + 1);
  engine::Debug::Log(engine::ToText(m_guide));
  // Updated before the messages go out, so their receivers read the new step and flag together.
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
