// Base of the table tests: the tables, the device language query and the
// engine's state go back to a fresh process's after each test.
#pragma once

#include "refdata/ref_data_mgr.h"
#include "refdata/refdata_hooks.h"
#include "support/engine_test.h"

namespace bw::test {

class RefDataTest : public EngineTest {
 protected:
  void TearDown() override {
    RefDataMgr::Instance().Clear();
    RefDataHooks::Clear();
    EngineTest::TearDown();
  }
};

}  // namespace bw::test
