// Tells the window system's echoes of the sizes and positions we set from the user's own changes.
#pragma once

#include <algorithm>
#include <deque>

namespace qtui {

// A window system may report a geometry we set long after we set it, and after newer ones; such
// a stale report is no user action. Values we set are remembered until they are reported.
template <class Value>
class EchoFilter {
  public:
    void Expect(const Value& value) {
        expected_.push_back(value);
        if (expected_.size() > Remembered) expected_.pop_front();
    }
    // True when value is one we set; it and every older one are then forgotten.
    bool IsEcho(const Value& value) {
        const auto found = std::find(expected_.begin(), expected_.end(), value);
        if (found == expected_.end()) return false;
        expected_.erase(expected_.begin(), found + 1);
        return true;
    }

  private:
    static constexpr std::size_t Remembered = 8;
    std::deque<Value> expected_;
};

}  // namespace qtui
