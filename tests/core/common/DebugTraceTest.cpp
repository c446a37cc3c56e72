/*
 * Checks that debugTrace text reaches the sink installed by setDebugTraceSink, and stops reaching
 * it once the previous sink is put back.
 */
#include "common/DebugTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnholt {
namespace {

// Installs a recording sink for its lifetime and keeps the sink that setDebugTraceSink returns, so
// the destructor can restore it.
class TraceCapture {
  public:
    TraceCapture() {
        previous_ = setDebugTraceSink([this](std::string_view text) { lines.emplace_back(text); });
    }
    ~TraceCapture() { setDebugTraceSink(std::move(previous_)); }
    std::vector<std::string> lines;

  private:
    DebugTraceSink previous_;
};

TEST(DebugTrace, GoesToTheInstalledSinkUntilItIsRemoved) {
    std::vector<std::string> seen;
    {
        TraceCapture capture;
        debugTrace("Slave Read\n");
        seen = capture.lines;
    }
    debugTrace("not captured\n");
    EXPECT_EQ(seen, std::vector<std::string>{"Slave Read\n"});
}

}  // namespace
}  // namespace tarnholt
