// The system's default beep.
#pragma once

namespace os {

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// Counts the beeps, for tests.
class RecordingBeeper final : public Beeper {
  public:
    void Beep() override { ++Count; }
    int Count = 0;
};

}  // namespace os
