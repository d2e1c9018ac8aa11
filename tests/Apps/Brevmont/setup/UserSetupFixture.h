#pragma once

#include <memory>

class QGlobalConfig;

// What the user setup tests store in the hub: a camera "Door", a recorder "NVR" with four
// channels, device groups A > B > C and the favorite "Night view".
namespace UserSetupFixture {

bool Store();
// A configuration loaded from the open databases as the setup copy is, with the built-in
// account logged in.
std::unique_ptr<QGlobalConfig> SetupCopy();

} // namespace UserSetupFixture
