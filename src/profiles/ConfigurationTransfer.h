#pragma once
// Export and import of the current configuration as a readable file, run from the profile
// dialog's menu. The files' module lies above this one, so the window passes an implementation in.

#include "profiles/ProfileStore.h"

namespace tarnholt {

class ConfigurationTransfer {
  public:
    virtual ~ConfigurationTransfer() = default;
    // Each asks for the file itself and tells the user what happened.
    virtual ProfileResult exportConfiguration() = 0;
    virtual ProfileResult importConfiguration() = 0;
};

}  // namespace tarnholt
