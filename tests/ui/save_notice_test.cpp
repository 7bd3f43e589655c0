// What start-up found wrong with the save, told once in the note that waits
// for the player.
#include "ui/save_notice.h"

#include "engine/prefs/memory_pref_store.h"
#include "engine/ui/text.h"
#include "ui/msg_tip_window.h"
#include "window_fixture.h"

using namespace bw;
using Notice = engine::PrefStore::Notice;

namespace {

// Keeps its values in memory and reports one finding chosen by the test, so no damaged or
// read-only save is needed.
class NoticeStore : public engine::MemoryPrefStore {
 public:
  explicit NoticeStore(Notice notice) : notice_(notice) {}
  // Hands the finding out and leaves None behind, so a second call has nothing to tell.
  Notice TakeNotice() override { return std::exchange(notice_, Notice::None); }

 private:
  Notice notice_;
};

class SaveNoticeTest : public bw::test::WindowFixture {};

}  // namespace

TEST_F(SaveNoticeTest, EachFindingIsToldOnceUntilThePlayerClosesIt) {
  const std::pair<Notice, const char*> cases[] = {
      {Notice::Restored, "Save damaged: the copy from a few minutes ago is back"},
      {Notice::Fresh, "Save damaged: it was set aside and a new game starts"},
      {Notice::ReadOnly, "The save is read-only: progress will not be saved"},
      {Notice::MemoryOnly, "Progress cannot be saved on this device"},
  };
  for (const auto& [notice, text] : cases) {
    SCOPED_TRACE(text);
    // Each case installs a new store, since the one before has already given its finding away.
    engine::PrefStore::Install(std::make_unique<NoticeStore>(notice));
    ShowSaveNotice();
    MsgTipWindow* tip = MsgTipWindow::Instance();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtTitle->text(), text);
    // Ten times and more the wait used after the tap below: the note must not go away by itself.
    RunFrames(600);
    EXPECT_TRUE(tip->hasOpen);
    // Tapped through the event system, as a player would; the 40 frames leave the window time to
    // close.
    engine::EventSystem::Current().Tap(tip->btnClose->gameObject());
    RunFrames(40);
    EXPECT_FALSE(tip->hasOpen);
    // Coming back from the background tells nothing again.
    ShowSaveNotice();
    EXPECT_FALSE(tip->hasOpen);
  }
}

TEST_F(SaveNoticeTest, ASoundSaveShowsNothing) {
  engine::PrefStore::Install(std::make_unique<NoticeStore>(Notice::None));
  ShowSaveNotice();
  // Checks the whole list of open windows, not just the tip, so a notice shown in some other
  // window would fail too.
  EXPECT_TRUE(WindowMgr::Instance().openList.empty());
}
