/*
 * Takes the pending notice about the save and shows its text in the toast that waits to be closed.
 */
#include "ui/save_notice.h"

#include "core/local_save.h"
#include "ui/msg_tip_window.h"

namespace bw {

void ShowSaveNotice() {
  using Notice = engine::PrefStore::Notice;
  const char* text = nullptr;
  // None returns at once, and the other cases each set text, so it is not null when the toast
  // receives it.
  switch (LocalSave::TakeNotice()) {
    case Notice::None:
      return;
    case Notice::Restored:
      text = "Save damaged: the copy from a few minutes ago is back";
      break;
    case Notice::Fresh:
      text = "Save damaged: it was set aside and a new game starts";
      break;
    case Notice::ReadOnly:
      text = "The save is read-only: progress will not be saved";
      break;
    case Notice::MemoryOnly:
      text = "Progress cannot be saved on this device";
      break;
  }
  if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(text);
}

}  // namespace bw
