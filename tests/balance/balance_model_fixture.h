// The economy booted with the shipped tables, as a balance run boots it; the
// game is reset after each case, so every case starts with a new player.
#pragma once

#include <gtest/gtest.h>

#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/new_floor_queue.h"
#include "engine/time/clock.h"
#include "model_boot.h"
#include "support/game_test.h"

namespace bw::balance {

class BalanceModelTest : public test::GameTest {
 protected:
  void SetUp() override {
    clock_ = BootModel(BW_ASSETS_DIR, 1);
    ASSERT_NE(clock_, nullptr);
  }

  static FactoryInfo& Factory(int32_t index) { return *FactoryMgr::Instance().Factories().at(index); }
  static FloorInfo& Floor(int32_t factoryIndex, int32_t floorIndex) {
    return *Factory(factoryIndex).FloorDic().at(floorIndex);
  }
  // Opens factory 1's free first floor and presses OK on its announcement.
  static void OpenFirstFloor() {
    Floor(0, 0).TryUnlock(true);
    NewFloorQueue::Instance().OnOkClick();
  }
  // Runs the model's per-frame steps over `seconds`, one second at a time.
  void RunModel(int32_t seconds) {
    for (int32_t i = 0; i < seconds; ++i) {
      clock_->AdvanceSeconds(1.0);
      FactoryMgr::Instance().Update(1.0f);
    }
  }

  engine::ManualClock* clock_ = nullptr;
};

}  // namespace bw::balance
