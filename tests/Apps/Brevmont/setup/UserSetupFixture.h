#pragma once

// What the user setup tests store in the hub: a camera "Door", a recorder "NVR" with four
// channels, device groups A > B > C and the favorite "Night view".
namespace UserSetupFixture {

bool Store();

} // namespace UserSetupFixture
