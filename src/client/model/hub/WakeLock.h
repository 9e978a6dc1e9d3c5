#pragma once

namespace client {

// Keeps the screen on, on Android.
class WakeLock {
public:
  // Toggles the lock.
  void WakeLockRadioBtnCallBack();
  // These two leave the mark as it is.
  void openWakeLock() const;
  void closeWakeLock() const;

  bool getWakeLockState() const { return _isOn; }
  void setWakeLockState(bool isOn) { _isOn = isOn; }

private:
  bool _isOn = false;
};

}  // namespace client
