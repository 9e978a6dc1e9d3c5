/*
 * Passes lock calls to the Android main activity and keeps a mark of the state for the toggle.
 */
#include "client/model/hub/WakeLock.h"

#include "shell/device/Device.h"

namespace client {
namespace {

void callMainActivity(const char* method) {
  if (shell::device().isAndroid()) shell::device().callAndroid("com/trelvonic/card/CardMain", method);
}

}  // namespace

void WakeLock::WakeLockRadioBtnCallBack() {
  if (!shell::device().isAndroid()) return;
  // The old mark picks the call, so it is flipped only afterwards.
  _isOn ? closeWakeLock() : openWakeLock();
  _isOn = !_isOn;
}

void WakeLock::openWakeLock() const { callMainActivity("openWakeLock"); }

void WakeLock::closeWakeLock() const { callMainActivity("closeWakeLock"); }

}  // namespace client
