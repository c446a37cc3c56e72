#pragma once
// The HID backend for real keyboards, on hidapi (the hidraw backend on Linux, the native one on
// Windows). The only code that includes the hidapi header.
//
// Paths (hidapi/HidapiInterfaces.h): on Linux each top-level collection of each node (counted
// from the node's report descriptor in sysfs) gets a path built by buildInterfacePaths
// (device/HidInterfacePath.h), which carries "mi_NN" and "colNN" so the keyboard's channels are
// found by the same substrings as on Windows; open() takes such a path (or a native one) and
// opens the native node inside it. On Windows hidapi's own paths already carry both.
//
// Reports: byte 0 is the report id both ways. A hidraw node of an interface without report ids
// delivers input reports without that byte; read() puts it back (device/ReportIdRestore.h), so
// callers always see the id.

#include <memory>
#include <string>
#include <vector>

#include "device/HidBackend.h"

namespace tarnholt {

class HidapiBackend : public HidBackend {
  public:
    HidapiBackend();
    ~HidapiBackend() override;
    std::vector<HidDeviceInfo> enumerate() override;
    Result<std::unique_ptr<HidHandle>> open(const std::string& path) override;

  private:
    bool initialised_ = false;
};

}  // namespace tarnholt
